/*
 * Keeps a mesh's geometry in ordinary memory and copies it to OpenGL only when it is about to be
 * drawn. Setters store their input and raise a stale flag; Bind lowers each flag and uploads just
 * that part. A new vertex count can put the indices or bone weights out of step, so their fit is
 * judged again later, by isDrawable and hasSkin.
 */
#include "engine/render/meshes/mesh.h"

#include <GLES3/gl3.h>

namespace waystone {
namespace {

struct AttributeLayout {
  GLint components;
  GLenum type;
  size_t offset;
};

// An entry's place is its attribute number, which CreateBuffers counts up from 0: position is 0
// and normal is 4.
constexpr AttributeLayout c_Attributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)}, {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},       {2, GL_FLOAT, offsetof(Vertex, uv2)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
};

template <class T>
void Upload(GLenum target, const GlObject& buffer, const std::vector<T>& data, bool isFirst) {
  // The buffer stays bound to the target afterwards, and BindSkin relies on that when it sets its
  // pointers.
  glBindBuffer(target, buffer.name());
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               isFirst ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
}

// After those of Vertex.
constexpr GLuint c_BoneIndexAttribute = 5;
constexpr GLuint c_BoneWeightAttribute = 6;

}  // namespace

// A k outside 0 to 2 writes the fourth slot.
void BoneWeight::Set(int k, uint16_t index, float weight) {
  (k == 0 ? boneIndex0 : k == 1 ? boneIndex1 : k == 2 ? boneIndex2 : boneIndex3) = index;
  (k == 0 ? weight0 : k == 1 ? weight1 : k == 2 ? weight2 : weight3) = weight;
}

Ref<Mesh> Mesh::Clone() const {
  Ref<Mesh> copy = MakeAsset<Mesh>();
  copy->set_name(name());
  // Vertices go before weights, because SetBoneWeights compares its count with the vertices
  // already held.
  copy->SetVertexData(m_Vertices);
  copy->SetIndices(m_Indices, m_SubMeshes, m_Topology);
  copy->SetBoneWeights(m_BoneWeights);
  copy->set_bindposes(m_Bindposes);
  return copy;
}

void Mesh::Clear() {
  SetVertexData({});
  // This leaves one empty sub-mesh, so subMeshCount() is 1 after a clear, and the topology returns
  // to Triangles.
  SetIndices({});
  SetBoneWeights({});
  m_Bindposes.clear();
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
  if (!weights.empty() && weights.size() != m_Vertices.size())
    throw Error("{0} bone weights for {1} vertices", weights.size(), vertexCount());
  // The checks come before the assignment, so a throw leaves the old weights in place.
  for (const BoneWeight& each : weights) {
    for (int k = 0; k < BoneWeight::c_Count; ++k) {
      if (!std::isfinite(each.weight(k))) throw Error("a bone weight is not finite");
    }
  }
  m_BoneWeights.assign(weights.begin(), weights.end());
  m_SkinIsStale = true;
}

void Mesh::SetVertexData(std::span<const Vertex> vertices) {
  // A new count can make or break the match that hasSkin asks for, so the skin attributes must be
  // set again even when the weights are unchanged.
  m_SkinIsStale |= vertices.size() != m_Vertices.size();
  m_Vertices.assign(vertices.begin(), vertices.end());
  OnVerticesChanged();
}

void Mesh::ReplaceVertexData(int first, std::span<const Vertex> vertices) {
  // The limit is the number of starts that fit: a run of 4 in 10 vertices gives 7, so `first` may
  // be 0 to 6.
  CheckIndex(first, vertexCount() - Count(vertices) + 1);
  std::ranges::copy(vertices, m_Vertices.begin() + first);
  OnVerticesChanged();
}

void Mesh::set_vertices(std::span<const Vector3> positions) {
  // Compared before the resize, which would hide the change. Vertices that the resize adds are
  // white and have the default normal.
  m_SkinIsStale |= positions.size() != m_Vertices.size();
  m_Vertices.resize(positions.size());
  SetAttribute(&Vertex::position, positions);
}

void Mesh::SetIndices(std::span<const uint32_t> indices, std::span<const SubMesh> subMeshes,
                      MeshTopology topology) {
  if (topology == MeshTopology::Triangles && indices.size() % 3 != 0)
    throw Error("{0} indices are not whole triangles", indices.size());
  if (topology == MeshTopology::Lines && indices.size() % 2 != 0)
    throw Error("{0} indices are not whole lines", indices.size());
  for (const SubMesh& part : subMeshes) {
    // Subtracting avoids the overflow that firstIndex + indexCount could cause. Of 12 indices, a
    // run that starts at 6 may hold at most 6.
    if (part.firstIndex < 0 || part.indexCount < 0 || part.indexCount > Count(indices) - part.firstIndex) {
      throw Error("a sub-mesh does not lie inside the {0} indices", indices.size());
    }
  }
  m_Indices.assign(indices.begin(), indices.end());
  m_SubMeshes.assign(subMeshes.begin(), subMeshes.end());
  if (subMeshes.empty()) m_SubMeshes.push_back({0, Count(indices)});
  // Indices are not compared with the vertices here, so either can be set first; isDrawable
  // compares this maximum later.
  m_HighestIndex = indices.empty() ? 0 : std::ranges::max(indices);
  m_Topology = topology;
  m_IndicesAreStale = true;
}

const Bounds& Mesh::bounds() const {
  // Reading the flag also lowers it, so the loop below runs once for each change, not for each
  // call.
  if (!std::exchange(m_BoundsAreStale, false)) return m_Bounds;
  if (m_Vertices.empty()) return m_Bounds = {};
  Vector3 min = m_Vertices[0].position, max = min;
  for (const Vertex& vertex : m_Vertices) {
    min = Min(min, vertex.position);
    max = Max(max, vertex.position);
  }
  return m_Bounds = Bounds::MinMax(min, max);
}

void Mesh::RecalculateNormals() {
  // A drawable mesh has no index past its vertices, which the unchecked lookups below depend on.
  if (!isDrawable() || m_Topology != MeshTopology::Triangles) return;
  for (Vertex& vertex : m_Vertices) vertex.normal = Vector3::zero;
  for (size_t i = 0; i < m_Indices.size(); i += 3) {
    Vertex &a = m_Vertices[m_Indices[i]], &b = m_Vertices[m_Indices[i + 1]],
           &c = m_Vertices[m_Indices[i + 2]];
    // Its length is twice the area, so larger faces count for more.
    const Vector3 normal = Cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  // Not by normalized(): the sums of a fine mesh are shorter than it takes for a direction.
  for (Vertex& vertex : m_Vertices) {
    // A vertex that no face with an area touches keeps a zero normal instead of being divided by
    // zero.
    if (const float length = vertex.normal.magnitude(); length > 0) vertex.normal /= length;
  }
  // Positions did not move, so the bounds stay valid and are not marked.
  m_VerticesAreStale = true;
}

void Mesh::Bind() {
  const bool isFirst = !m_VertexArray;
  // The vertex array must be bound before the uploads, because it is what remembers the index
  // buffer.
  isFirst ? CreateBuffers() : glBindVertexArray(m_VertexArray.name());
  if (std::exchange(m_VerticesAreStale, false)) Upload(GL_ARRAY_BUFFER, m_VertexBuffer, m_Vertices, isFirst);
  if (std::exchange(m_IndicesAreStale, false))
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer, m_Indices, isFirst);
  if (std::exchange(m_SkinIsStale, false)) BindSkin();
}

// Weights that do not match the vertices are not handed over, so no vertex reads past them.
void Mesh::BindSkin() {
  if (!hasSkin()) {
    glDisableVertexAttribArray(c_BoneIndexAttribute);
    glDisableVertexAttribArray(c_BoneWeightAttribute);
    return;
  }
  if (!m_SkinBuffer) m_SkinBuffer = GlObject(GlObject::Kind::Buffer);
  Upload(GL_ARRAY_BUFFER, m_SkinBuffer, m_BoneWeights, false);
  glEnableVertexAttribArray(c_BoneIndexAttribute);
  glVertexAttribIPointer(c_BoneIndexAttribute, 4, GL_UNSIGNED_SHORT, sizeof(BoneWeight),
                         reinterpret_cast<const void*>(offsetof(BoneWeight, boneIndex0)));
  glEnableVertexAttribArray(c_BoneWeightAttribute);
  glVertexAttribPointer(c_BoneWeightAttribute, 4, GL_FLOAT, false, sizeof(BoneWeight),
                        reinterpret_cast<const void*>(offsetof(BoneWeight, weight0)));
}

void Mesh::CreateBuffers() {
  m_VertexArray = GlObject(GlObject::Kind::VertexArray);
  m_VertexBuffer = GlObject(GlObject::Kind::Buffer);
  m_IndexBuffer = GlObject(GlObject::Kind::Buffer);
  glBindVertexArray(m_VertexArray.name());
  // Each pointer call below records the buffer bound at that moment, even though it holds no data
  // yet.
  glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer.name());
  for (GLuint index = 0; const AttributeLayout& layout : c_Attributes) {
    glEnableVertexAttribArray(index);
    // Only the byte colour is normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(index++, layout.components, layout.type, layout.type == GL_UNSIGNED_BYTE,
                          sizeof(Vertex), reinterpret_cast<const void*>(layout.offset));
  }
}

}  // namespace waystone
