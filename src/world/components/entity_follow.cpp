/*
 * Moves an object round an entity's head: SetFollowTarget picks the entity and bone, and
 * OnLateUpdate steps the orbit. Each step starts from the `pos` the last one left, so binding has
 * to seed it first. An empty entity, target or bone halts the stepping, which is how Clear takes
 * effect.
 */
#include "world/components/entity_follow.h"

#include "avatar/parts/xavatar_part.h"
#include "engine/objects/time.h"
#include "world/entity/gm_entity.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

constexpr int c_BodyPart = 0;
constexpr int c_MountPart = 3;
constexpr const char* c_HeadBone = "xinxidian";
constexpr float c_Below = 2;
constexpr float c_Orbit = 2;
constexpr float c_SmoothTime = 0.25F;

}  // namespace

void EntityFollow::SetFollowTarget(int entityId) {
  m_Entity = GMEntityRegistry::GetEntity(entityId);
  if (!m_Entity) return;
  const GMEntity::Part body = m_Entity->Utility_GetPartByType(c_BodyPart, true);
  if (!body || !body->transform()) return;
  target = body->transform();
  targetBone = body->GetBone(c_HeadBone);
  const Handle<Transform> anchor = targetBone ? targetBone : target;
  transform().set_position(anchor->position());
  pos = anchor->position();
  quat = anchor->rotation();
  pos.y -= 2;
  pos.z += 1;
  normal_quat = Quaternion::AngleAxis(1.5F, Vector3::up);
  speed_quat = Quaternion::AngleAxis(3.8F, Vector3::up);
}

void EntityFollow::Clear() {
  pos = Vector3::zero;
  target = {};
}

void EntityFollow::OnLateUpdate() {
  if (!m_Entity || !target || !targetBone) return;
  float height = targetBone->position().y - c_Below;
  if (const GMEntity::Part mount = m_Entity->Utility_GetPartByType(c_MountPart, true);
      mount && mount->transform()) {
    if (const Handle<Transform> bone = mount->GetBone(c_HeadBone)) height = bone->position().y - c_Below;
  }
  const Vector3 axis = target->position();
  const Vector3 center(axis.x, height, axis.z);
  // The goal lies at most 1 unit from the axis but the arm is 2 long, so a settled object is about
  // 1 away, less after damping, and takes the 1.5 degree step. At 7 units from the centre the gap
  // is about 6 and the 3.8 degree step applies.
  Vector3 goal = center + (pos - center).normalized();
  goal.y = height;
  pos = SmoothDamp(pos, goal, velocity, c_SmoothTime, Time::deltaTime());
  const Vector3 arm = (pos - center).normalized() * c_Orbit;
  const Quaternion& step = Distance(pos, goal) < 1 ? normal_quat : speed_quat;
  pos = center + step * arm;
  transform().set_position(pos);
  transform().set_rotation(quat);
}

}  // namespace waystone
