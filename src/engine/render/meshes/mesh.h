#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/objects/asset.h"
#include "engine/render/gl/gl_object.h"

namespace waystone {

/// Shaders see these as attributes 0 to 4, in this order.
struct Vertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv;
  Vector2 uv2;
  Vector3 normal = Vector3::back;
};

/// The run of a mesh's indices that one material draws.
struct SubMesh {
  int firstIndex = 0;
  int indexCount = 0;
};

/// Triangles, whose front is the side from which their corners run clockwise. The data stays
/// readable; a change goes to the graphics device at the next draw, and allocates only to grow.
/// While an index names no vertex, the mesh is not drawn.
class Mesh final : public Asset {
 public:
  Ref<Mesh> Clone() const;
  void Clear();

  std::span<const Vertex> vertexData() const { return m_Vertices; }
  void SetVertexData(std::span<const Vertex> vertices);
  /// Writes over a run of the vertices that it has.
  void ReplaceVertexData(int first, std::span<const Vertex> vertices);
  std::span<const uint32_t> indices() const { return m_Indices; }
  /// Three for each triangle. Without `subMeshes` they form one.
  void SetIndices(std::span<const uint32_t> indices, std::span<const SubMesh> subMeshes = {});
  std::span<const SubMesh> subMeshes() const { return m_SubMeshes; }

  int vertexCount() const { return Count(m_Vertices); }
  int subMeshCount() const { return Count(m_SubMeshes); }
  /// Round its vertices.
  const Bounds& bounds() const;
  bool isDrawable() const { return !m_Indices.empty() && m_HighestIndex < m_Vertices.size(); }

  // One attribute of every vertex. Positions set the number of vertices; the others must match it.
  std::vector<Vector3> vertices() const { return Attribute(&Vertex::position); }
  void set_vertices(std::span<const Vector3> positions);
  template <class T>
  std::vector<T> Attribute(T Vertex::* attribute) const;
  template <class T>
  void SetAttribute(T Vertex::* attribute, std::span<const T> values);
  void RecalculateNormals();

  /// Makes it what GL draws from. For the renderer.
  void Bind();

 private:
  void CreateBuffers();
  void OnVerticesChanged() { m_VerticesAreStale = m_BoundsAreStale = true; }

  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::vector<SubMesh> m_SubMeshes;
  uint32_t m_HighestIndex = 0;
  mutable Bounds m_Bounds;
  mutable bool m_BoundsAreStale = false;
  bool m_VerticesAreStale = true;
  bool m_IndicesAreStale = true;
  GlObject m_VertexArray;
  GlObject m_VertexBuffer;
  GlObject m_IndexBuffer;
};

template <class T>
std::vector<T> Mesh::Attribute(T Vertex::* attribute) const {
  std::vector<T> values;
  values.reserve(m_Vertices.size());
  for (const Vertex& vertex : m_Vertices) values.push_back(vertex.*attribute);
  return values;
}

template <class T>
void Mesh::SetAttribute(T Vertex::* attribute, std::span<const T> values) {
  if (values.size() != m_Vertices.size())
    throw Error("{0} values for {1} vertices", values.size(), vertexCount());
  for (size_t i = 0; i < values.size(); ++i) m_Vertices[i].*attribute = values[i];
  OnVerticesChanged();
}

}  // namespace waystone
