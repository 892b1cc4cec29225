#include "engine/render/renderers/line_renderer.h"

namespace waystone {

void LineRenderer::set_positionCount(int count) {
  CheckIndex(count, c_MaxPositions + 1);
  positions.resize(count);
}

Vector3 LineRenderer::WorldPoint(int index) const {
  const int count = positionCount();
  const Vector3 point = positions[loop ? (index + count) % count : Clamp(index, 0, count - 1)];
  return useWorldSpace ? point : transform().TransformPoint(point);
}

Bounds LineRenderer::bounds() const {
  if (positions.empty()) return {transform().position(), Vector3::zero};
  Bounds box(WorldPoint(0), Vector3::zero);
  for (int index = 1; index < positionCount(); ++index) box.Encapsulate(WorldPoint(index));
  box.extents += Vector3::one * (std::max(std::abs(startWidth), std::abs(endWidth)) / 2);
  return box;
}

Mesh* LineRenderer::PrepareMesh(const View& view) {
  if (positionCount() < 2) return nullptr;
  const int segments = loop ? positionCount() : positionCount() - 1;
  float length = 0;
  for (int index = 0; index < segments; ++index) length += Distance(WorldPoint(index), WorldPoint(index + 1));

  m_Vertices.clear();
  m_Indices.clear();
  float travelled = 0;
  for (int index = 0; index <= segments; ++index) {
    const Vector3 point = WorldPoint(index);
    const Vector3 sight = view.isOrthographic ? view.forward() : (point - view.origin).normalized();
    const Vector3 heading = (WorldPoint(index + 1) - WorldPoint(index - 1)).normalized();
    const float t = InverseLerp(0, length, travelled);
    const Vector3 side = Cross(sight, heading).normalized() * (Lerp(startWidth, endWidth, t) / 2);
    const Color32 color = Lerp(startColor, endColor, t);
    m_Vertices.push_back({point - side, color, {t, 0}, {}, -sight});
    m_Vertices.push_back({point + side, color, {t, 1}, {}, -sight});
    travelled += Distance(point, WorldPoint(index + 1));
    const auto low = static_cast<uint32_t>(index * 2);
    if (index < segments) m_Indices.insert(m_Indices.end(), {low, low + 1, low + 3, low + 3, low + 2, low});
  }
  if (!m_Mesh) m_Mesh = MakeAsset<Mesh>();
  m_Mesh->SetVertexData(m_Vertices);
  m_Mesh->SetIndices(m_Indices);
  return m_Mesh.Get();
}

}  // namespace waystone
