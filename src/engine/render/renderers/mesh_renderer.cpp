/*
 * Hands out a mesh of the renderer's own, cloning a shared one or making an empty one when needed.
 */
#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {

Ref<Mesh> MeshRenderer::mesh() {
  if (!sharedMesh || sharedMesh != m_OwnedMesh)
    set_mesh(sharedMesh ? sharedMesh->Clone() : MakeAsset<Mesh>());
  return sharedMesh;
}

void MeshRenderer::set_mesh(Handle<Mesh> mesh) {
  sharedMesh = mesh;
  m_OwnedMesh = mesh;
}

}  // namespace waystone
