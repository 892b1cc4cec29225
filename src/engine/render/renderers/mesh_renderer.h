#pragma once

#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Draws a mesh, each sub-mesh with the material of that slot. Further materials draw the last again.
class MeshRenderer : public Renderer {
 public:
  /// Its own mesh: reading replaces a shared one by a copy.
  Ref<Mesh> mesh();
  void set_mesh(Handle<Mesh> mesh);

  Ref<Mesh> sharedMesh;

 protected:
  Bounds localBounds() const override { return sharedMesh ? sharedMesh->bounds() : Bounds(); }
  Mesh* PrepareMesh(const View&) override { return sharedMesh.Get(); }

 private:
  Handle<Mesh> m_OwnedMesh;
};

}  // namespace waystone
