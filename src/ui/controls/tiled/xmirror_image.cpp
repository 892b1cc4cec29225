/*
 * Squeezes an image's mesh into one half of its rectangle and appends a reflected copy for the
 * other half. ModifyMesh finds the image and starts CreateMirror, which in each pass first shrinks
 * and then mirrors, as the copy is made from the shrunk vertices. Vertices double with each pass:
 * 4 become 8, then 16. A count of 0 or less leaves the mesh as it was.
 */
#include "ui/controls/tiled/xmirror_image.h"

#include <algorithm>
#include <array>

namespace waystone {

namespace {

/// A sliced mesh is nine quads; these are the first 36 vertices.
constexpr int c_SlicedVertices = 36;
// Each column is three quads of four vertices, and corners 2 and 3 of a quad lie on its right
// edge. The middle column is vertices 12 to 23, so its right edge is 14, 15, 18, 19, 22 and 23.
constexpr std::array c_SlicedShrink{14, 15, 18, 19, 22, 23};
constexpr std::array c_RightBord{26, 27, 30, 31, 34, 35};
/// The left edge of the right column, paired with the right edge above.
constexpr std::array c_RightColumnLeft{25, 24, 29, 28, 33, 32};

}  // namespace

void XMirrorImage::ModifyMesh(VertexBuffer& mesh) {
  if (!isActiveAndEnabled()) return;
  m_TargetImage = GetComponent<ImageGraphic>();
  if (m_TargetImage && mesh.vertexCount() > 0) CreateMirror(mesh);
}

void XMirrorImage::CreateMirror(VertexBuffer& vh) {
  for (int pass = 0; pass < count; ++pass) {
    const Rect rect = m_TargetImage->GetPixelAdjustedRect();
    if (m_TargetImage->imageType() == ImageType::Sliced) {
      ShrinkSlicedVertex(vh, rect);
    } else {
      ShrinkVertex(vh, rect);
    }
    AddMirrorVertices(vh, rect);
  }
}

void XMirrorImage::ShrinkVertex(VertexBuffer& vh, Rect rect) const {
  for (Vertex& vertex : vh.vertices()) {
    Vector3& p = vertex.position;
    switch (m_MirrorDirection) {
      case MirrorDirection::Right:
        // With rect.x -50, width 100 and no offset, x from -50 to 50 becomes -50 to 0. An offset
        // of 10 moves that to -55 to -5, and the mirror then covers 5 to 55, which leaves a gap of
        // 10.
        p.x = (p.x + rect.x) * 0.5f - m_Offset * 0.5f;
        break;
      case MirrorDirection::Left:
        p.x = m_Offset + (p.x + rect.x) * 0.5f + rect.width * 0.5f;
        break;
      case MirrorDirection::Down:
        p.y = m_Offset + (p.y + rect.y) * 0.5f + rect.height * 0.5f;
        break;
    }
  }
}

void XMirrorImage::ShrinkSlicedVertex(VertexBuffer& vh, Rect rect) const {
  if (m_MirrorDirection != MirrorDirection::Right || vh.vertexCount() < c_SlicedVertices) return;
  const std::span<Vertex> v = vh.vertices();
  // Has to be read before the edges move. The right column keeps this width: one from 40 to 50 in
  // a rectangle from -50 to 50 ends up from 0 to 10, and the middle column ends at 0.
  const float borderWidth = v[27].position.x - v[24].position.x;
  const float middle = rect.x + rect.width * 0.5f;
  for (const int index : c_SlicedShrink) v[index].position.x = middle;
  for (const int index : c_RightColumnLeft) v[index].position.x = middle;
  for (size_t i = 0; i < c_RightBord.size(); ++i) {
    v[c_RightBord[i]].position.x = v[c_RightColumnLeft[i]].position.x + borderWidth;
  }
}

void XMirrorImage::AddMirrorVertices(VertexBuffer& vh, Rect rect) const {
  const float axis = GetAxisPos(rect);
  const int original = vh.vertexCount();
  // A reflection turns the winding round, and adding the vertices last to first turns it back. The
  // count is taken beforehand because the buffer grows in this loop.
  for (int i = original - 1; i >= 0; --i) vh.AddVertex(GetMirrorVertex(axis, vh.GetVertex(i), rect));
  for (int n = original; n + 3 < vh.vertexCount(); n += 4) {
    vh.AddTriangle(n, n + 1, n + 2);
    vh.AddTriangle(n, n + 2, n + 3);
  }
}

float XMirrorImage::GetAxisPos(Rect rect) const {
  switch (m_MirrorDirection) {
    case MirrorDirection::Right:
    case MirrorDirection::Left:
      return rect.width / 2;
    case MirrorDirection::Down:
      return rect.height / 2;
  }
  return 0;
}

Vertex XMirrorImage::GetMirrorVertex(float axisPos, Vertex vertex, Rect rect) const {
  if (m_MirrorDirection == MirrorDirection::Down) {
    // Reflects about the horizontal centre line of a rectangle centred on its pivot.
    vertex.position.y = rect.y + axisPos - vertex.position.y;
  } else {
    // The axis is relative to the rectangle, so rect.x is added. With x -50 and width 100 it lies
    // at 0, and a vertex at -30 goes to 30.
    vertex.position.x = 2 * (rect.x + axisPos) - vertex.position.x;
  }
  return vertex;
}

bool XMirrorImage::IsSlicedShrinkPoint(int index) {
  return std::ranges::find(c_SlicedShrink, index) != c_SlicedShrink.end();
}

bool XMirrorImage::IsRightBordPoint(int index) {
  return std::ranges::find(c_RightBord, index) != c_RightBord.end();
}

}  // namespace waystone
