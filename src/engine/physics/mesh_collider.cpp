/*
 * Builds a collider's shape from its mesh's triangles, or a default Shape without a drawable mesh.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/body.h"

namespace waystone {

physics::Shape MeshCollider::MakeShape(Vector3 scale) const {
  if (!m_Mesh || !m_Mesh->isDrawable()) return {};
  return physics::Shape::Triangles(m_Mesh->vertices(), m_Mesh->indices(), scale);
}

}  // namespace waystone
