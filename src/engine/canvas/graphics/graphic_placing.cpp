// From a graphic's mesh to the triangles that its canvas draws.

#include "engine/canvas/batching/canvas_batcher.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/canvas/masks/clipping.h"
#include "engine/canvas/masks/rect_mask.h"

namespace waystone {
namespace {

/// What leaves the canvas's plane may cover anything when it is seen in perspective.
constexpr Rect c_Everywhere(-1e18f, -1e18f, 2e18f, 2e18f);
constexpr float c_PlaneThickness = 1e-3f;

struct Extent {
  Rect rect;
  bool isFlat;
};

Extent TransformAndTint(VertexBuffer& mesh, const Matrix4x4& matrix, Color tint) {
  const bool isTinted = tint != Color::white;
  Vector3 min = Vector3::one * c_Infinity, max = -min;
  for (Vertex& vertex : mesh.vertices()) {
    vertex.position = matrix.MultiplyPoint(vertex.position);
    if (isTinted) vertex.color = vertex.color.ToColor() * tint;
    min = Min(min, vertex.position);
    max = Max(max, vertex.position);
  }
  return {Rect::MinMax(min.xy(), max.xy()), std::max(-min.z, max.z) < c_PlaneThickness};
}

void SnapOrigin(Matrix4x4& toRoot, const Canvas& root) {
  const Matrix4x4 unchanged;
  // Scaled or turned it cannot match the pixels, and would only jitter.
  if (toRoot.columns[0] != unchanged.columns[0] || toRoot.columns[1] != unchanged.columns[1]) return;
  const Vector2 corner = root.rectTransform().rect().min();
  const float scale = root.scaleFactor();
  Vector4& origin = toRoot.columns[3];
  origin.x = corner.x + std::floor((origin.x - corner.x) * scale + 0.5f) / scale;
  origin.y = corner.y + std::floor((origin.y - corner.y) * scale + 0.5f) / scale;
}

}  // namespace

Graphic::Placing Graphic::WorkOutPlacing(const Canvas& root) {
  // Only a transform whose pose has been read reports its next change.
  transform().localToWorldMatrix();
  if (!m_GroupAlpha) m_GroupAlpha = CanvasGroup::EffectOn(transform()).alpha;
  Placing placing{RectUtility::ToAncestor(transform(), root.transform()), m_Renderer.GetColor()};
  placing.tint.a *= *m_GroupAlpha;
  if (snapsToPixels() && root.renderMode() != RenderMode::WorldSpace) SnapOrigin(placing.toRoot, root);
  if (m_ClipParent) placing.clip = m_ClipParent->canvasRect();
  placing.isCulled = !m_ClipParent && m_Renderer.cull();
  return placing;
}

void Graphic::Place() {
  if (!m_RootCanvas || !m_SortingCanvas) return;
  const Placing placing = WorkOutPlacing(*m_RootCanvas);
  if (std::exchange(m_Placing, placing) == placing) return;

  m_Placed.Clear();
  Extent extent{};
  if (placing.tint.a > 0 && !placing.isCulled && m_Mesh.indexCount() > 0) {
    m_Placed.Append(m_Mesh);
    extent = TransformAndTint(m_Placed, placing.toRoot, placing.tint);
    if (placing.clip) extent.rect = ClipMesh(m_Placed, extent.rect, *placing.clip);
  }
  m_PlacedBounds = extent.isFlat ? extent.rect : c_Everywhere;
  m_SortingCanvas->m_Batcher->NoteChange(*this);

  if (!placing.clip) return;
  // A mesh may reach beyond its rectangle, and a rectangle may have no mesh.
  const Rect rect = RectUtility::Transformed(rectTransform().rect(), placing.toRoot);
  SetCulled(m_Placed.indexCount() == 0 && !rect.Overlaps(*placing.clip));
}

}  // namespace waystone
