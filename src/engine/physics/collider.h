#pragma once

#include <memory>

#include "engine/objects/scene_object.h"

namespace waystone {

namespace physics {
class Body;
struct Shape;
}  // namespace physics

class Collider;

/// A component gets the comings and goings at the triggers of its object, and of the triggers that its
/// object's colliders pass, by deriving from this. `other` is empty when it was destroyed.
struct TriggerHandler {
  virtual void OnTriggerEnter(Handle<Collider> other) = 0;
  virtual void OnTriggerStay(Handle<Collider> other) = 0;
  virtual void OnTriggerExit(Handle<Collider> other) = 0;
};

/// A shape that the queries of Physics can meet, while it is active and enabled, on its object's
/// layer. It follows its transform. Nothing is simulated: there are no rigid bodies.
///
/// A trigger notes, at each fixed step before the updates, which colliders it touches, unless the layer
/// collision matrix keeps their layers apart or they share its object. Then both it and the other get
/// an enter for a pair that began, a stay for one that lasts and an exit for one that ended, also by
/// being disabled or destroyed: first the collider's event, then the handlers of its object.
class Collider : public Component {
 public:
  ~Collider() override;

  /// The box round it in the world; empty while it is not enabled.
  Bounds bounds() const;

  /// Marks a volume rather than an obstacle. Queries can be told to pass through it.
  bool isTrigger = false;

  Event<Handle<Collider>> onTriggerEnter;
  Event<Handle<Collider>> onTriggerStay;
  Event<Handle<Collider>> onTriggerExit;

 protected:
  Collider();

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

  template <class T>
  void Reshape(T& measure, T value) {
    measure = std::move(value);
    InvalidateShape();
  }

 private:
  friend class physics::Body;

  /// With the object's scale in the world worked in.
  virtual physics::Shape MakeShape(Vector3 scale) const = 0;
  virtual Vector3 localCenter() const { return Vector3::zero; }
  /// Turns with its object, unless it stands upright whatever the object does.
  virtual bool staysUpright() const { return false; }
  void OnTransformChanged() override;
  void InvalidateShape();

  std::unique_ptr<physics::Body> m_Body;
};

/// A collider of a simple form, which can lie off its object's origin.
class PrimitiveCollider : public Collider {
 public:
  Vector3 center() const { return m_Center; }
  void set_center(Vector3 center) { Reshape(m_Center, center); }

 private:
  Vector3 localCenter() const override { return m_Center; }

  Vector3 m_Center;
};

class BoxCollider : public PrimitiveCollider {
 public:
  Vector3 size() const { return m_Size; }
  void set_size(Vector3 size) { Reshape(m_Size, size); }

 private:
  physics::Shape MakeShape(Vector3 scale) const override;

  Vector3 m_Size = Vector3::one;
};

/// Stays round under uneven scale: the largest axis counts.
class SphereCollider : public PrimitiveCollider {
 public:
  float radius() const { return m_Radius; }
  void set_radius(float radius) { Reshape(m_Radius, radius); }

 private:
  physics::Shape MakeShape(Vector3 scale) const override;

  float m_Radius = 0.5f;
};

class CapsuleCollider : public PrimitiveCollider {
 public:
  float radius() const { return m_Radius; }
  void set_radius(float radius) { Reshape(m_Radius, radius); }
  /// From tip to tip.
  float height() const { return m_Height; }
  void set_height(float height) { Reshape(m_Height, height); }
  /// The axis it lies along: 0 is x, 1 y, 2 z.
  int direction() const { return m_Direction; }
  void set_direction(int axis);

 private:
  physics::Shape MakeShape(Vector3 scale) const override;

  float m_Radius = 0.5f;
  float m_Height = 2;
  int m_Direction = 1;
};

}  // namespace waystone
