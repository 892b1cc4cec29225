#pragma once

#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh.h"

namespace waystone {

/// The triangles of a mesh as they are when it is assigned; assign it again after changing it.
class MeshCollider : public Collider {
 public:
  Handle<Mesh> sharedMesh() const { return m_Mesh; }
  void set_sharedMesh(Handle<Mesh> mesh) { Reshape(m_Mesh, Ref<Mesh>(mesh)); }

 private:
  physics::Shape MakeShape(Vector3 scale) const override;

  Ref<Mesh> m_Mesh;
};

}  // namespace waystone
