/*
 * Holds a transform at a stored world pose by writing it back in each late update. Position and
 * angles have separate flags, so either can be pinned alone.
 */
#include "avatar/bones/entity_avatar_part_static.h"

#include "engine/animation/parent_constraint.h"

namespace waystone {

void EntityAvatarPartStatic::SetStatic(bool b) {
  if (!sceneObject().activeInHierarchy()) return;
  StartRoutine(ActiveParentConstraintCo(!b));
}

Routine EntityAvatarPartStatic::ActiveParentConstraintCo(bool b) {
  co_await NextFrame();
  // The pose is read before the constraint's flag changes, and it is kept even when the object has
  // no ParentConstraint.
  staticPos = transform().position();
  staticAngles = transform().eulerAngles();
  m_HasPos = m_HasAngles = true;
  if (const Handle<ParentConstraint> constraint = GetComponent<ParentConstraint>()) {
    constraint->constraintActive = b;
  }
  co_await NextFrame();
}

void EntityAvatarPartStatic::SetStaticPos(Vector3 pos) {
  staticPos = pos;
  m_HasPos = true;
}

void EntityAvatarPartStatic::SetStaticAngles(Vector3 angles) {
  staticAngles = angles;
  m_HasAngles = true;
}

void EntityAvatarPartStatic::OnLateUpdate() {
  if (m_HasPos) transform().set_position(staticPos);
  if (m_HasAngles) transform().set_eulerAngles(staticAngles);
}

}  // namespace waystone
