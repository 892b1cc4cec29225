/*
 * Registers the collision types under their "Engine." names, together with their fields,
 * properties and methods. Base classes come before the classes that name them as a base, and the
 * value types of hits stand beside the classes that use them. Members given as a getter and setter
 * pair are written through the setter, while those given as a field are bound to the member
 * itself.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Collision) {
  // bounds is given a getter and no setter, as it follows from the collider's shape and place.
  registry.Class<Collider, Component>("Engine.Collider")
      .Field("isTrigger", &Collider::isTrigger, Stored)
      .Property("bounds", &Collider::bounds)
      .Field("onTriggerEnter", &Collider::onTriggerEnter)
      .Field("onTriggerStay", &Collider::onTriggerStay)
      .Field("onTriggerExit", &Collider::onTriggerExit);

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

  // Derives from Collider directly, so it does not take part in the center that PrimitiveCollider
  // registers.
  registry.Class<MeshCollider, Collider>("Engine.MeshCollider")
      .Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::set_sharedMesh, Stored);

  // The values combine: a move that touches a wall and then the ground reports Sides and Below
  // together, so test for a flag instead of comparing for equality.
  registry.Enum<CollisionFlags>("Engine.CollisionFlags")
      .Value("None", CollisionFlags::None)
      .Value("Sides", CollisionFlags::Sides)
      .Value("Above", CollisionFlags::Above)
      .Value("Below", CollisionFlags::Below);

  // Filled in by a controller's move. moveDirection and moveLength describe the whole motion asked
  // for, not the part travelled before the hit: a motion of (3, 0, 4) gives (0.6, 0, 0.8) and 5.
  registry.Value<ControllerColliderHit>("Engine.ControllerColliderHit")
      .Field("controller", &ControllerColliderHit::controller, ReadOnly)
      .Field("collider", &ControllerColliderHit::collider, ReadOnly)
      .Field("point", &ControllerColliderHit::point, ReadOnly)
      .Field("normal", &ControllerColliderHit::normal, ReadOnly)
      .Field("moveDirection", &ControllerColliderHit::moveDirection, ReadOnly)
      .Field("moveLength", &ControllerColliderHit::moveLength, ReadOnly);

  // Registers its own center, as its base is Collider and not PrimitiveCollider. Radius and height
  // shape the capsule that MakeShape builds, and go through setters; skinWidth, slopeLimit,
  // stepOffset and minMoveDistance are read afresh during each move, so plain fields do. Move
  // throws if the motion is not finite, and returns None without moving while the controller is
  // inactive or disabled.
  registry.Class<CharacterController, Collider>("Engine.CharacterController")
      .Property("center", &CharacterController::center, &CharacterController::set_center, Stored)
      .Property("radius", &CharacterController::radius, &CharacterController::set_radius, Stored)
      .Property("height", &CharacterController::height, &CharacterController::set_height, Stored)
      .Field("skinWidth", &CharacterController::skinWidth, Stored)
      .Field("slopeLimit", &CharacterController::slopeLimit, Stored)
      .Field("stepOffset", &CharacterController::stepOffset, Stored)
      .Field("minMoveDistance", &CharacterController::minMoveDistance, Stored)
      .Property("collisionFlags", &CharacterController::collisionFlags)
      .Property("isGrounded", &CharacterController::isGrounded)
      .Field("onControllerColliderHit", &CharacterController::onControllerColliderHit)
      .Method("Move", &CharacterController::Move);

  registry.Value<RaycastHit>("Engine.RaycastHit")
      .Field("collider", &RaycastHit::collider, ReadOnly)
      .Field("point", &RaycastHit::point, ReadOnly)
      .Field("normal", &RaycastHit::normal, ReadOnly)
      .Field("distance", &RaycastHit::distance, ReadOnly);

  // Values for arguments left out, in the order of the parameters: no limit of distance, every
  // layer, and a flag that is on.
  const Defaults anywhere(c_Infinity, Physics::c_AllLayers, true);
  // Box casts take a rotation ahead of these, so their list begins with one. The overlap tests
  // further down travel nowhere, so theirs have no distance.
  const Defaults unturnedAnywhere(Quaternion::identity, c_Infinity, Physics::c_AllLayers, true);
  registry.Class<Physics>("Engine.Physics")
      .Static("Raycast", &Physics::Raycast, anywhere)
      .Static("RaycastAll", &Physics::RaycastAll, anywhere)
      .Static("SphereCast", &Physics::SphereCast, anywhere)
      .Static("SphereCastAll", &Physics::SphereCastAll, anywhere)
      .Static("BoxCast", &Physics::BoxCast, unturnedAnywhere)
      .Static("BoxCastAll", &Physics::BoxCastAll, unturnedAnywhere)
      .Static("CapsuleCast", &Physics::CapsuleCast, anywhere)
      .Static("CapsuleCastAll", &Physics::CapsuleCastAll, anywhere)
      .Static("OverlapBox", &Physics::OverlapBox, Defaults(Quaternion::identity, Physics::c_AllLayers, true))
      .Static("OverlapSphere", &Physics::OverlapSphere, Defaults(Physics::c_AllLayers, true))
      .Static("OverlapCapsule", &Physics::OverlapCapsule, Defaults(Physics::c_AllLayers, true))
      .Static("IgnoreLayerCollision", &Physics::IgnoreLayerCollision, Defaults(true))
      .Static("GetIgnoreLayerCollision", &Physics::GetIgnoreLayerCollision)
      .Static("GetLayerCollisionMask", &Physics::GetLayerCollisionMask);
}

}  // namespace waystone
