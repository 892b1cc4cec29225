/*
 * Builds a ribbon in world space as a strip of vertex pairs across the line, rebuilt for each view
 * because its sides depend on where the camera looks from. PrepareMesh walks the points by
 * distance travelled, adds rows at the points and at the gradient keys between them, and AddRow
 * joins each new pair to the last. The vertex, index and key time lists are members, reused from
 * call to call.
 */
#include "engine/render/renderers/line_renderer.h"

namespace waystone {

void LineRenderer::set_positionCount(int count) {
  // The + 1 makes c_MaxPositions itself a valid count.
  CheckIndex(count, c_MaxPositions + 1);
  positions.resize(count);
}

Vector3 LineRenderer::WorldPoint(int index) const {
  const int count = positionCount();
  // With 4 points, index -1 gives point 3 in a loop and point 0 in an open line; index 4 gives
  // point 0 or point 3. There must be at least one point.
  const Vector3 point = positions[loop ? (index + count) % count : Clamp(index, 0, count - 1)];
  return useWorldSpace ? point : transform().TransformPoint(point);
}

Bounds LineRenderer::bounds() const {
  if (positions.empty()) return {transform().position(), Vector3::zero};
  Bounds box(WorldPoint(0), Vector3::zero);
  for (int index = 1; index < positionCount(); ++index) box.Encapsulate(WorldPoint(index));
  // The ribbon turns with the camera, so half the greater width is added on all axes.
  box.extents += Vector3::one * (std::max(std::abs(startWidth), std::abs(endWidth)) / 2);
  return box;
}

void LineRenderer::AddRow(const View& view, Vector3 point, Vector3 heading, float t, Color color) {
  const Vector3 sight = view.isOrthographic ? view.forward() : (point - view.origin).normalized();
  const Vector3 side = Cross(sight, heading).normalized() * (Lerp(startWidth, endWidth, t) / 2);
  const Color32 packed = color;
  const auto low = static_cast<uint32_t>(m_Vertices.size());
  // Joins the new pair to the one before: the second row has low = 2 and adds the triangles 0, 1,
  // 3 and 3, 2, 0. The first row has nothing to join.
  if (!m_Vertices.empty())
    m_Indices.insert(m_Indices.end(), {low - 2, low - 1, low + 1, low + 1, low, low - 2});
  m_Vertices.push_back({point - side, packed, {t, 0}, {}, -sight});
  m_Vertices.push_back({point + side, packed, {t, 1}, {}, -sight});
}

void LineRenderer::KeyTimesBetween(float from, float to) {
  m_KeyTimes.clear();
  for (const GradientColorKey& key : colorGradient.colorKeys()) m_KeyTimes.push_back(key.time);
  for (const GradientAlphaKey& key : colorGradient.alphaKeys()) m_KeyTimes.push_back(key.time);
  // Times equal to either end are dropped, because the points there get rows of their own.
  std::erase_if(m_KeyTimes, [&](float time) { return time <= from || time >= to; });
  std::ranges::sort(m_KeyTimes);
  m_KeyTimes.erase(std::ranges::unique(m_KeyTimes).begin(), m_KeyTimes.end());
}

// A fixed gradient steps at its keys: two rows at one place, with the colours before and after.
void LineRenderer::AddRows(const View& view, Vector3 point, Vector3 heading, float t) {
  constexpr float c_NearKey = 1e-6f;
  if (colorGradient.mode == GradientMode::Blend)
    return AddRow(view, point, heading, t, colorGradient.Evaluate(t));
  AddRow(view, point, heading, t, colorGradient.Evaluate(t - c_NearKey));
  AddRow(view, point, heading, t, colorGradient.Evaluate(t + c_NearKey));
}

Mesh* LineRenderer::PrepareMesh(const View& view) {
  if (positionCount() < 2) return nullptr;
  // A loop has one more segment, back to its first point. That point then gets a second row at the
  // end, where t is 1 and not 0.
  const int segments = loop ? positionCount() : positionCount() - 1;
  float length = 0;
  for (int index = 0; index < segments; ++index) length += Distance(WorldPoint(index), WorldPoint(index + 1));

  m_Vertices.clear();
  m_Indices.clear();
  float travelled = 0;
  for (int index = 0; index <= segments; ++index) {
    const Vector3 point = WorldPoint(index), next = WorldPoint(index + 1);
    const float t = InverseLerp(0, length, travelled);
    // The heading runs from the previous point to the next, so both segments at a corner share one
    // row.
    AddRows(view, point, (next - WorldPoint(index - 1)).normalized(), t);
    if (index == segments) break;
    const float step = Distance(point, next);
    KeyTimesBetween(t, InverseLerp(0, length, travelled + step));
    for (const float key : m_KeyTimes) {
      // Turns the key's place on the line into one on this segment: with points at x = 0, 1 and 4,
      // a key at 0.5 lies a third along the second segment, at x = 2.
      const Vector3 between =
          Lerp(point, next, InverseLerp(t, InverseLerp(0, length, travelled + step), key));
      AddRows(view, between, (next - point).normalized(), key);
    }
    travelled += step;
  }
  if (!m_Mesh) m_Mesh = MakeAsset<Mesh>();
  m_Mesh->SetVertexData(m_Vertices);
  m_Mesh->SetIndices(m_Indices);
  return m_Mesh.Get();
}

}  // namespace waystone
