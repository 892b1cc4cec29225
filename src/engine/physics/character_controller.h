#pragma once

#include "engine/physics/collider.h"

namespace waystone {

class CharacterController;

/// Where a move touched the controller, as a set of bits.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool operator&(CollisionFlags a, CollisionFlags b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// A collider that a move of the controller ran into.
struct ControllerColliderHit {
  Handle<CharacterController> controller;
  Handle<Collider> collider;
  Vector3 point;
  /// Of the surface that was met, away from it.
  Vector3 normal;
  /// The move's, and how far it was meant to go.
  Vector3 moveDirection;
  float moveLength = 0;
};

/// A component gets the hits of the controller on its object by deriving from this.
struct ControllerColliderHitHandler {
  virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

/// An upright capsule that moves where it is told, and slides along what it meets instead of going
/// through it: up ramps no steeper than its slope limit and over steps no higher than its step offset.
/// It has no weight: a caller that wants it to fall moves it down. Other colliders and the queries meet
/// it as a capsule.
///
/// It moves its object's transform, from wherever that stands: a position written directly is where the
/// next move starts. It meets only the layers that the layer collision matrix lets its own layer meet, and
/// passes through triggers and its own object's colliders. Main thread only.
///
///     const CollisionFlags flags = controller.Move(walk * Time::deltaTime() + Vector3::down * 0.1f);
///     if (flags & CollisionFlags::Below) land();
class CharacterController : public Collider {
 public:
  /// Slides the motion along what it meets, and tells each collider met of the hit once: first
  /// onControllerColliderHit, then the handlers of the controller's object. A motion that is not finite
  /// is an error; a controller that is not enabled, or whose object is inactive, stays where it is.
  CollisionFlags Move(Vector3 motion);

  Vector3 center() const { return m_Center; }
  void set_center(Vector3 center) { Reshape(m_Center, center); }
  float radius() const { return m_Radius; }
  void set_radius(float radius) { Reshape(m_Radius, radius); }
  /// From tip to tip; never less than twice the radius.
  float height() const { return m_Height; }
  void set_height(float height) { Reshape(m_Height, height); }
  /// The gap it keeps from what it touches.
  float skinWidth = 0.08f;
  /// In degrees: steeper ground stops it as a wall does.
  float slopeLimit = 45;
  /// The highest ledge it steps onto.
  float stepOffset = 0.3f;
  /// A move across that is shorter is not made.
  float minMoveDistance = 0.001f;

  /// Of the last move.
  CollisionFlags collisionFlags() const { return m_Flags; }
  bool isGrounded() const { return m_Flags & CollisionFlags::Below; }

  Event<ControllerColliderHit> onControllerColliderHit;

 private:
  class Motion;
  physics::Shape MakeShape(Vector3 scale) const override;
  Vector3 localCenter() const override { return m_Center; }
  bool staysUpright() const override { return true; }

  Vector3 m_Center;
  float m_Radius = 0.5f;
  float m_Height = 2;
  CollisionFlags m_Flags = CollisionFlags::None;
};

}  // namespace waystone
