/*
 * Gathers a graphic's vertices and triangle indices. Room is checked before anything is added, so
 * a call refused for size leaves the buffer as it was. Indices count from the buffer's own first
 * vertex, which is why quads and appended buffers offset theirs by the vertices already there.
 */
#include "engine/canvas/graphics/vertex_buffer.h"

namespace waystone {

void VertexBuffer::Clear() {
  m_Vertices.clear();
  m_Indices.clear();
}

void VertexBuffer::RequireRoom(size_t vertices) const {
  if (m_Vertices.size() + vertices > c_MaxVertices)
    throw Error("a graphic has more than {0} vertices", c_MaxVertices);
}

void VertexBuffer::AddVertex(Vertex vertex) {
  RequireRoom(1);
  m_Vertices.push_back(vertex);
}

void VertexBuffer::AddTriangle(int a, int b, int c) {
  // All three are checked before one is stored, so a check that throws leaves no partial triangle.
  for (const int index : {a, b, c}) CheckIndex(index, vertexCount());
  for (const int index : {a, b, c}) m_Indices.push_back(index);
}

void VertexBuffer::AddQuad(const std::array<Vertex, 4>& corners) {
  RequireRoom(corners.size());
  const auto first = static_cast<uint32_t>(m_Vertices.size());
  m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
  // Two triangles that share the diagonal from the first corner to the third.
  m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void VertexBuffer::AddQuad(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax) {
  AddQuad({{{{min.x, min.y, 0}, color, uvMin},
            {{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
            {{max.x, max.y, 0}, color, uvMax},
            {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}}});
}

void VertexBuffer::Append(const VertexBuffer& other) {
  RequireRoom(other.m_Vertices.size());
  const auto first = static_cast<uint32_t>(m_Vertices.size());
  m_Vertices.insert(m_Vertices.end(), other.m_Vertices.begin(), other.m_Vertices.end());
  for (const uint32_t index : other.m_Indices) m_Indices.push_back(first + index);
}

}  // namespace waystone
