#pragma once

#include <vector>

#include "engine/render/meshes/mesh.h"

namespace waystone {

/// The mesh of a graphic, in the space of its rectangle. The built-in graphics make quads whose corners
/// run bottom left, top left, top right, bottom right. Shaders always get both texture coordinates.
class VertexBuffer {
 public:
  /// More than this in one graphic is an error.
  static constexpr int c_MaxVertices = 1 << 20;

  /// Keeps its memory.
  void Clear();

  int vertexCount() const { return Count(m_Vertices); }
  int indexCount() const { return Count(m_Indices); }
  std::span<Vertex> vertices() { return m_Vertices; }
  std::span<const Vertex> vertices() const { return m_Vertices; }
  std::span<const uint32_t> indices() const { return m_Indices; }
  Vertex GetVertex(int index) const { return At(m_Vertices, index); }
  void SetVertex(int index, const Vertex& vertex) { At(m_Vertices, index) = vertex; }

  void AddVertex(Vertex vertex);
  void AddVertex(Vector3 position, Color32 color, Vector2 uv) { AddVertex({position, color, uv}); }
  /// Of vertices that were added before. Both of its sides are drawn.
  void AddTriangle(int a, int b, int c);
  void AddQuad(const std::array<Vertex, 4>& corners);
  void AddQuad(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax);
  /// Adds all that another buffer holds, to be drawn over what this one has.
  void Append(const VertexBuffer& other);

 private:
  void RequireRoom(size_t vertices) const;

  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
};

}  // namespace waystone
