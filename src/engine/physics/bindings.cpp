#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Collision) {
  registry.Class<Collider, Component>("Engine.Collider")
      .Field("isTrigger", &Collider::isTrigger, Stored)
      .Property("bounds", &Collider::bounds);

  registry.Class<PrimitiveCollider, Collider>("Engine.PrimitiveCollider")
      .Property("center", &PrimitiveCollider::center, &PrimitiveCollider::set_center, Stored);

  registry.Class<BoxCollider, PrimitiveCollider>("Engine.BoxCollider")
      .Property("size", &BoxCollider::size, &BoxCollider::set_size, Stored);

  registry.Class<SphereCollider, PrimitiveCollider>("Engine.SphereCollider")
      .Property("radius", &SphereCollider::radius, &SphereCollider::set_radius, Stored);

  registry.Class<CapsuleCollider, PrimitiveCollider>("Engine.CapsuleCollider")
      .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::set_radius, Stored)
      .Property("height", &CapsuleCollider::height, &CapsuleCollider::set_height, Stored)
      .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::set_direction, Stored);

  registry.Class<MeshCollider, Collider>("Engine.MeshCollider")
      .Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::set_sharedMesh, Stored);

  registry.Value<RaycastHit>("Engine.RaycastHit")
      .Field("collider", &RaycastHit::collider, ReadOnly)
      .Field("point", &RaycastHit::point, ReadOnly)
      .Field("normal", &RaycastHit::normal, ReadOnly)
      .Field("distance", &RaycastHit::distance, ReadOnly);

  const Defaults anywhere(c_Infinity, Physics::c_AllLayers, true);
  const Defaults unturnedAnywhere(Quaternion::identity, c_Infinity, Physics::c_AllLayers, true);
  registry.Class<Physics>("Engine.Physics")
      .Static("Raycast", &Physics::Raycast, anywhere)
      .Static("RaycastAll", &Physics::RaycastAll, anywhere)
      .Static("SphereCast", &Physics::SphereCast, anywhere)
      .Static("SphereCastAll", &Physics::SphereCastAll, anywhere)
      .Static("BoxCast", &Physics::BoxCast, unturnedAnywhere)
      .Static("BoxCastAll", &Physics::BoxCastAll, unturnedAnywhere)
      .Static("OverlapBox", &Physics::OverlapBox, Defaults(Quaternion::identity, Physics::c_AllLayers, true));
}

}  // namespace waystone
