#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/matrix.h"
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

/// The bones that move a vertex, up to four, by their place in the mesh's bind poses. Weights that
/// add up to nothing leave the vertex where it is.
struct BoneWeight {
  static constexpr int c_Count = 4;

  uint16_t index(int k) const {
    return k == 0 ? boneIndex0 : k == 1 ? boneIndex1 : k == 2 ? boneIndex2 : boneIndex3;
  }
  float weight(int k) const { return k == 0 ? weight0 : k == 1 ? weight1 : k == 2 ? weight2 : weight3; }
  void Set(int k, uint16_t index, float weight);

  // Shaders see the indices as attribute 5 and the weights as attribute 6.
  uint16_t boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

/// The run of a mesh's indices that one material draws.
struct SubMesh {
  int firstIndex = 0;
  int indexCount = 0;
};

/// How a mesh's indices join its vertices.
enum class MeshTopology { Triangles, Lines };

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
  /// Three for each triangle, or two for each line. Without `subMeshes` they form one.
  void SetIndices(std::span<const uint32_t> indices, std::span<const SubMesh> subMeshes = {},
                  MeshTopology topology = MeshTopology::Triangles);
  std::span<const SubMesh> subMeshes() const { return m_SubMeshes; }
  /// Lines are for the renderer's own overlays: only triangles bake, batch or collide.
  MeshTopology topology() const { return m_Topology; }

  /// One for each vertex, or none. A skinned renderer bends the mesh by them.
  std::span<const BoneWeight> boneWeights() const { return m_BoneWeights; }
  void SetBoneWeights(std::span<const BoneWeight> weights);
  /// From the mesh to each bone's space, as the bones stood when it was bound to them.
  const std::vector<Matrix4x4>& bindposes() const { return m_Bindposes; }
  void set_bindposes(std::vector<Matrix4x4> poses) { m_Bindposes = std::move(poses); }
  /// Whether it has a weight for every vertex and a bone to weigh by.
  bool isSkinned() const { return !m_Bindposes.empty() && hasSkin(); }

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
  void BindSkin();
  bool hasSkin() const { return !m_BoneWeights.empty() && m_BoneWeights.size() == m_Vertices.size(); }
  void OnVerticesChanged() { m_VerticesAreStale = m_BoundsAreStale = true; }

  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::vector<SubMesh> m_SubMeshes;
  std::vector<BoneWeight> m_BoneWeights;
  std::vector<Matrix4x4> m_Bindposes;
  uint32_t m_HighestIndex = 0;
  MeshTopology m_Topology = MeshTopology::Triangles;
  mutable Bounds m_Bounds;
  mutable bool m_BoundsAreStale = false;
  bool m_VerticesAreStale = true;
  bool m_IndicesAreStale = true;
  bool m_SkinIsStale = false;
  GlObject m_VertexArray;
  GlObject m_VertexBuffer;
  GlObject m_IndexBuffer;
  GlObject m_SkinBuffer;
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
