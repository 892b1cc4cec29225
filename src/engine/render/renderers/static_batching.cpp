/*
 * Gathers the geometry of many mesh renderers into batches, then makes one new renderer under the
 * root for each batch. Every submesh goes to the batch of its own material, so one renderer may
 * feed several. Vertices are moved into the root's space on the way, which is why the parts can no
 * longer move apart.
 */
#include "engine/render/renderers/static_batching.h"

#include <map>
#include <tuple>

#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {
namespace {

/// The last queue that is drawn without sorting by depth.
constexpr int c_LastOpaqueQueue = 2500;

struct Batch {
  void Add(const Mesh& mesh, SubMesh part, const Matrix4x4& toRoot) {
    // Taken before the vertices are appended: if the batch holds 4 already, index 2 of this mesh
    // becomes 6. The whole vertex list is copied for each part, so its indices need no other
    // change.
    const auto first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their surface when the scale is uneven, where
    // the plain matrix would tilt them.
    const Matrix4x4 normalsToRoot = toRoot.inverse().transposed();
    for (Vertex vertex : mesh.vertexData()) {
      vertex.position = toRoot.MultiplyPoint(vertex.position);
      vertex.normal = normalsToRoot.MultiplyVector(vertex.normal).normalized();
      vertices.push_back(vertex);
    }
    for (const uint32_t index : mesh.indices().subspan(part.firstIndex, part.indexCount))
      indices.push_back(first + index);
    // A mirroring transform turns the triangles inside out.
    if (toRoot.determinant() < 0) std::reverse(indices.end() - part.indexCount, indices.end());
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

bool CanBeBatched(const MeshRenderer& renderer) {
  MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  const auto isOpaque = [](const Ref<Material>& material) {
    return material && material->renderQueue() <= c_LastOpaqueQueue;
  };
  // The equal counts let the caller use one index for both submeshes and materials. An empty slot
  // fails isOpaque.
  return renderer.enabled() && block.isEmpty() && renderer.sharedMesh && renderer.sharedMesh->isDrawable() &&
         renderer.sharedMesh->subMeshCount() == Count(renderer.sharedMaterials()) &&
         std::ranges::all_of(renderer.sharedMaterials(), isOpaque);
}

}  // namespace

void CombineStaticMeshes(SceneObject& root) {
  std::map<std::tuple<Handle<Material>, int, int>, Batch> batches;
  for (const Handle<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    if (!CanBeBatched(*renderer)) continue;
    const Mesh& mesh = *renderer->sharedMesh;
    const Matrix4x4 toRoot =
        root.transform().worldToLocalMatrix() * renderer->transform().localToWorldMatrix();
    for (int slot = 0; slot < mesh.subMeshCount(); ++slot) {
      batches[{renderer->sharedMaterials()[slot], renderer->sceneObject().layer(), renderer->sortingOrder}]
          .Add(mesh, mesh.subMeshes()[slot], toRoot);
    }
    renderer->set_enabled(false);
  }

  for (const auto& [key, batch] : batches) {
    const auto& [material, layer, sortingOrder] = key;
    // The vertices are already in the root's space, so the new object has to hang directly under
    // it.
    MeshRenderer& combined =
        SceneObject::Create("Combined Mesh", root.transform()).AddComponent<MeshRenderer>();
    combined.sceneObject().set_layer(layer);
    combined.sortingOrder = sortingOrder;
    combined.set_sharedMaterial(material);
    combined.sharedMesh = MakeAsset<Mesh>();
    combined.sharedMesh->SetVertexData(batch.vertices);
    combined.sharedMesh->SetIndices(batch.indices);
  }
}

}  // namespace waystone
