/*
 * Gives a collider its body while it is enabled. A change of layer, transform or measure just
 * marks that body, and is dropped when there is none, since enabling builds it anew.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"

namespace waystone {

using physics::Shape;

Collider::Collider() = default;
// Defined here, where Body is complete, because deleting m_Body needs that.
Collider::~Collider() = default;

Bounds Collider::bounds() const { return m_Body ? m_Body->bounds() : Bounds(); }

void Collider::OnEnable() { m_Body = std::make_unique<physics::Body>(*this); }
void Collider::OnDisable() { m_Body.reset(); }

void Collider::OnLayerChanged() {
  if (m_Body) m_Body->MarkMoved();
}

void Collider::OnTransformChanged() {
  if (m_Body) m_Body->MarkMoved();
}

void Collider::InvalidateShape() {
  if (m_Body) m_Body->MarkReshaped();
}

Shape BoxCollider::MakeShape(Vector3 scale) const { return Shape::Box(Scale(m_Size, scale) / 2); }

Shape SphereCollider::MakeShape(Vector3 scale) const {
  return Shape::Sphere(m_Radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void CapsuleCollider::set_direction(int axis) {
  CheckIndex(axis, 3);
  Reshape(m_Direction, axis);
}

Shape CapsuleCollider::MakeShape(Vector3 scale) const {
  // With direction 1 and scale (2, 3, 1), across is 2: radius 0.5 becomes 1 and height 2 becomes
  // 6.
  const float across =
      std::max(std::abs(scale[(m_Direction + 1) % 3]), std::abs(scale[(m_Direction + 2) % 3]));
  return Shape::Capsule(m_Radius * across, m_Height * scale[m_Direction], m_Direction);
}

}  // namespace waystone
