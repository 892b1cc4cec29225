#include "engine/canvas/masks/clipping.h"

#include "engine/canvas/hits/rect_utility.h"

namespace waystone {
namespace {

/// What is left of a triangle. Each of the four cuts adds one corner; the rest is room for rounding.
struct Polygon {
  std::array<Vertex, 16> corners;
  int count = 0;

  void Add(const Vertex& corner) { corners[count++] = corner; }
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.color.ToColor(), b.color.ToColor(), t), Lerp(a.uv, b.uv, t),
          Lerp(a.uv2, b.uv2, t), a.normal};
}

/// Keeps what lies on one side of a line across an axis: above `limit` for a `side` of 1, below for -1.
void Cut(Polygon& polygon, int axis, float limit, float side) {
  const auto depthOf = [&](const Vertex& vertex) { return (vertex.position[axis] - limit) * side; };
  const auto corners = std::span(polygon.corners).first(polygon.count);
  if (std::ranges::all_of(corners, [&](const Vertex& corner) { return depthOf(corner) >= 0; })) return;
  Polygon kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& from = corners[i];
    const Vertex& to = corners[(i + 1) % corners.size()];
    const bool startsInside = depthOf(from) >= 0;
    if (startsInside) kept.Add(from);
    if (startsInside == (depthOf(to) >= 0)) continue;
    // Always from the inner end, so that two triangles cut the edge they share at the same point.
    const Vertex& inner = startsInside ? from : to;
    const Vertex& outer = startsInside ? to : from;
    Vertex crossing = Between(inner, outer, depthOf(inner) / (depthOf(inner) - depthOf(outer)));
    crossing.position[axis] = limit;
    kept.Add(crossing);
  }
  polygon = kept;
}

void AddFan(VertexBuffer& mesh, const Polygon& polygon) {
  const int first = mesh.vertexCount();
  for (int i = 0; i < polygon.count; ++i) mesh.AddVertex(polygon.corners[i]);
  for (int i = 2; i < polygon.count; ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

void CutTriangles(VertexBuffer& mesh, Rect clip) {
  static VertexBuffer whole;
  whole = mesh;
  mesh.Clear();
  Polygon polygon;
  for (int i = 0; i < whole.indexCount(); i += 3) {
    polygon.count = 0;
    for (const uint32_t index : whole.indices().subspan(i, 3)) polygon.Add(whole.vertices()[index]);
    for (const int axis : {0, 1}) {
      Cut(polygon, axis, clip.min()[axis], 1);
      Cut(polygon, axis, clip.max()[axis], -1);
    }
    AddFan(mesh, polygon);
  }
}

}  // namespace

Rect ClipMesh(VertexBuffer& mesh, Rect bounds, Rect clip) {
  if (Max(bounds.min(), clip.min()) == bounds.min() && Min(bounds.max(), clip.max()) == bounds.max())
    return bounds;
  const Rect rest = RectUtility::Intersection(bounds, clip);
  if (rest.width > 0 && rest.height > 0) {
    CutTriangles(mesh, clip);
  } else {
    mesh.Clear();
  }
  return rest;
}

}  // namespace waystone
