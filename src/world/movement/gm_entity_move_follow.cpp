/*
 * Moves an entity after another one, either in 3D toward an offset point of its leader or in the
 * x-y plane, trailing the leader or wandering in a ring around it. The leader is kept as an id and
 * looked up at each step, so once it is gone the step returns without moving. The starting methods
 * set the mode and the start values, which the matching update method then advances. In the plane,
 * m_dir is both the wandering heading and the line along which the late update separates colliding
 * entities.
 */
#include <chrono>
#include <cmath>
#include <random>

#include "core/logging/call_logged.h"
#include "engine/base/math.h"
#include "engine/objects/time.h"
#include "engine/physics/physics.h"
#include "world/entity/gm_entity_define.h"
#include "world/movement/gm_entity_move.h"
#include "world/queries/big_world_utility.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

int Layers(int a, int b) { return (1 << a) | (1 << b); }
Vector2 InPlane(Vector3 v) { return {v.x, v.y}; }
Vector3 OutOfPlane(Vector2 v) { return {v.x, v.y, 0}; }

}  // namespace

// --- FOLOOW_TARGET ---

void GMEntityMove::MoveFollow_SetTarget(int id, float speed, float followMoveDelay, float followMoveMixDis,
                                        float followMoveMaxDis) {
  GoPos = Vector3::zero;
  m_FollowEntityId = id;
  m_MoveFollow_Speed = speed;
  m_FollowMoveCurrentTime = followMoveDelay;
  m_FollowMoveMixDis = followMoveMixDis;
  m_FollowMoveMaxDis = followMoveMaxDis;
  m_Entity.m_Move_MoveMode = MoveMode::FOLOOW_TARGET;
}

void GMEntityMove::MoveFollow_Stop() { EndIfMoving(); }

void GMEntityMove::MoveFollow_RestStartTime() { m_followMoveStartTime = Time::time(); }

// Jumps straight to the offset point and faces the leader; the default offset puts the follower
// three of the leader's local units behind it. A zero offset leaves no direction, so the rotation
// stays.
void GMEntityMove::MoveFollow_Reset() {
  const auto leader = GMEntityRegistry::GetEntity(m_FollowEntityId);
  Transform* root = Root();
  if (!leader || !leader->transform() || !root) return;
  Transform& lead = *leader->transform();
  root->set_position(lead.TransformPoint(m_FollowMoveOffset));
  const Vector3 toward = lead.position() - root->position();
  if (toward != Vector3::zero) root->set_rotation(Quaternion::LookRotation(toward));
}

// Resets a few options but keeps the leader id, the speed and the mode, so this alone does not end
// the following.
void GMEntityMove::MoveFollow_Release() {
  GoPos = Vector3::zero;
  is_followCircleHero = false;
  m_FollowUseFloorHeight = true;
  m_FollowSafeDis = -1;
}

void GMEntityMove::MoveFollow_RayHitWallEvent() {
  if (const auto event = m_FollowRayHitWall) CallLogged([&] { event(true); });
}

Vector3 GMEntityMove::MoveFollow_CrashWall(Vector3 start, Vector3 dir, float maxDistance) const {
  const auto hit =
      Physics::Raycast(Ray(start, dir.normalized()), maxDistance, 1 << GMEntityDefine::values().floorLayer);
  // Zero stands for no hit.
  return hit ? hit->point : Vector3::zero;
}

bool GMEntityMove::CheckNextPosCrashWall(Vector3 nextPos) const {
  // The ray starts one unit above the entity and runs one unit toward the point, however far away
  // that is.
  const Vector3 start = LocalPosition() + Vector3::up;
  const auto hit = Physics::Raycast(Ray(start, (nextPos - start).normalized()), 1,
                                    1 << GMEntityDefine::values().floorLayer);
  return hit.has_value();
}

float GMEntityMove::Move_GetFloorHeight(Vector3 checkPos) {
  const auto& values = GMEntityDefine::values();
  float height = checkPos.y;
  // The height starts as the point's own, which is the answer unless the query writes another. The
  // query also receives the entity's ground normal, so even a check through CheckNextPosHeight can
  // change it.
  BigWorldUtility::GetCustomHeightEx(checkPos.x, checkPos.y, checkPos.z, height, m_Entity.m_Move_GroundNormal,
                                     Layers(values.floorLayer, values.wallLayer));
  return height;
}

bool GMEntityMove::CheckNextPosHeight(Vector3 nextPos) {
  return Move_GetFloorHeight(nextPos) - LocalPosition().y >= 1.2f;
}

void GMEntityMove::MoveFollow_Update(float deltaTime) {
  Transform* root = Root();
  if (!root) return;
  const float now = Time::time();
  const float frame = Time::deltaTime();
  m_FollowMoveCurrentTime -= frame;
  if (m_FollowMoveCurrentTime > 0) {
    // Moving the start time along keeps the wait out of the elapsed time used at the end of the
    // step.
    m_followMoveStartTime = now;
    return;
  }
  bool hold = false;
  if (m_FollowMovePauseTime > 0) {
    m_FollowMovePauseTime -= frame;
    hold = true;
  } else if (is_pauseFollow) {
    hold = true;
  }
  if (hold) {
    if (m_Entity.m_Move_Moveing) {
      m_Entity.m_Move_Moveing = false;
      Move_OnEnd(true);
      // Set after Move_OnEnd, so that following resumes when the hold is over whatever the end did
      // to the mode.
      m_Entity.m_Move_MoveMode = MoveMode::FOLOOW_TARGET;
    }
    m_followMoveStartTime = now;
    return;
  }
  const auto leader = GMEntityRegistry::GetEntity(m_FollowEntityId);
  if (!leader || !leader->transform()) return;
  Transform& lead = *leader->transform();
  // A follower without the circle-hero goal keeps to the leader's offset point as well.
  const Vector3 goal = lead.TransformPoint(m_FollowMoveOffset);
  const Vector3 here = root->position();
  const float g2 = Distance(Vector2{here.x, here.z}, Vector2{goal.x, goal.z});
  // The rate is a share of the remaining distance per second, not a speed. A leader speed of 6
  // with a scale of 2 gives 3, so a 0.02 s step covers 6% of the gap, or 12% from 5 units away;
  // the follower slows as it closes in.
  float rate = m_Follow_SpeedScale != 0 ? leader->moveSpeed / m_Follow_SpeedScale : m_MoveFollow_Speed;
  if (Distance(here, goal) >= 5) rate *= 2;
  EnsureStarted();
  Vector3 target = goal;
  if (m_FollowUseFloorHeight) target.y = Move_GetFloorHeight(here);
  if (Distance(here, target) < 0.1f) {
    GoPos = Vector3::zero;
    return;
  }
  const Vector3 toward = goal - here;
  if (toward != Vector3::zero) root->set_rotation(Quaternion::LookRotation(toward));
  const Vector3 leaderAngles = lead.eulerAngles();
  root->set_eulerAngles({0, leaderAngles.y, leaderAngles.z});
  root->set_position(Lerp(here, target, rate * deltaTime));
  m_Move_SyncPosList.push_back(goal);
  Move_UpdateSyncToServerOtherEntity(deltaTime);
  // Estimates how much of the level gap this step covers: rate 3 over 0.02 s is 0.03 of a gap of
  // 2, still lerping, but 1.2 of a gap of 0.05, which is not. A zero gap would divide by zero.
  const float e = g2 > 0 ? rate * (now - m_followMoveStartTime) / g2 : 0;
  isLerping = e != 0 && e < 0.98f;
  m_followMoveStartTime = now;
}

// --- FOLLOW_TARGET_2D ---

void GMEntityMove::MoveFollowTarget2D(GMEntity* targetEntity, float offset) {
  m_taget2DMoveEntityId = targetEntity ? targetEntity->entityId() : 0;
  m_Entity.m_Move_MoveMode = MoveMode::FOLLOW_TARGET_2D;
  if (targetEntity && targetEntity != &m_Entity) {
    GMEntityMove& leader = Of(*targetEntity);
    // The leader's own state hands out the numbers: its first follower gets 1, the next 2. A
    // repeated call by the same follower takes a new number.
    leader.m_followIndex += 1;
    m_curfollowIndex = leader.m_followIndex;
    m_moveState = MoveState::FOLLOW;
  }
  followOffset = offset;
  m_Move_StartPos = LocalPosition();
  m_Move_StartTime = Time::time();
}

void GMEntityMove::Move_followIdle2D(float x, float y, GMEntity* targetEntity, float innerDiameter,
                                     float externalDiameter) {
  m_moveState = MoveState::IDLE;
  m_taget2DMoveEntityId = targetEntity ? targetEntity->entityId() : 0;
  m_Entity.m_Move_MoveMode = MoveMode::FOLLOW_TARGET_2D;
  m_Move_StartPos = m_randomNextPoint = LocalPosition();
  m_Move_StartTime = Time::time();
  m_innerDiameter = innerDiameter;
  m_externalDiameter = externalDiameter;
  isCollision_2DMove = true;
  m_idleCenterPos = {x, y, 0};
  m_dir = RandomDir();
}

void GMEntityMove::SetCurMoveState(MoveState state, MoveMode moveMode) {
  m_moveState = state;
  m_Entity.m_Move_MoveMode = moveMode;
}

// Yields steps of 0.2 with the upper bound left out, so (-1, 1) gives -1 to 0.8; an empty range
// gives its lower bound. The call counter makes two calls in the same clock tick use different
// seeds.
float GMEntityMove::GetRadom(float min, float Max) {
  static uint64_t s_Calls = 0;
  const auto seed =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) + ++s_Calls;
  std::mt19937 generator(static_cast<uint32_t>(seed ^ (seed >> 32)));
  const int low = static_cast<int>(std::lround(min * 5));
  const int high = static_cast<int>(std::lround(Max * 5));
  if (high <= low) return static_cast<float>(low) / 5;
  return static_cast<float>(std::uniform_int_distribution<int>(low, high - 1)(generator)) / 5;
}

Vector2 GMEntityMove::RandomDir() {
  const Vector2 dir{GetRadom(-1, 1), GetRadom(-1, 1)};
  // Never zero, because the late update divides by the length of m_dir. The length is not 1 in
  // general.
  return dir == Vector2::zero ? Vector2{0, 1} : dir;
}

Vector2 GMEntityMove::SetInnerPos(Vector2 curPos, Vector2 centerPos) {
  const float distance = Distance(curPos, centerPos);
  const bool inside = distance < m_innerDiameter;
  if (!inside && distance <= m_externalDiameter) return curPos;
  Vector2 n = (curPos - centerPos).normalized();
  if (n == Vector2::zero) n = RandomDir();
  const float r = inside ? m_innerDiameter + 0.1f : m_externalDiameter - 0.1f;
  return centerPos + n * r;
}

void GMEntityMove::Move_updateFollowTarget2D(float deltaTime) {
  Transform* root = Root();
  if (m_moveState == MoveState::NONE || !root) return;
  const auto leader = GMEntityRegistry::GetEntity(m_taget2DMoveEntityId);
  if (!leader || leader.get() == &m_Entity || !leader->transform()) return;
  const Vector3 leaderPos = leader->transform()->localPosition();
  const float now = Time::time();
  const auto walk = [&](Vector3 goal) {
    const float d = Distance(goal, m_Move_StartPos);
    // Turns speed into a share of the way: speed 4 for 0.5 s over a distance of 10 gives 0.2, a
    // move of 2. At distance 0 the division is avoided.
    const float t = d == 0 ? 1 : (now - m_Move_StartTime) * m_Entity.moveSpeed / d;
    const Vector3 next = Lerp(m_Move_StartPos, goal, t);
    m_Move_StartPos = next;
    root->set_localPosition(next);
    m_Move_StartTime = now;
  };
  if (m_moveState == MoveState::FOLLOW) {
    const GMEntityMove* led = Find(*leader);
    const Vector3 behind = led ? led->move_2d_dir : Vector3::zero;
    walk(leaderPos + behind * followOffset);
    return;
  }
  const Vector3 here = root->localPosition();
  const Vector2 s = InPlane(here);
  const float dist = Distance(leaderPos, here);
  if (dist > m_externalDiameter || dist < m_innerDiameter) {
    // Leaving the ring reverses the heading and puts the entity back at the edge at once. Start
    // point and time are reset with it, so the next walk begins from there.
    m_dir = (-m_dir).normalized();
    const Vector3 placed = OutOfPlane(SetInnerPos(s, InPlane(leaderPos)));
    root->set_localPosition(placed);
    m_randomNextPoint = m_Move_StartPos = placed;
    m_Move_StartTime = now;
    return;
  }
  m_randomNextPoint = OutOfPlane(s + m_dir * m_Entity.moveSpeed * deltaTime);
  walk(m_randomNextPoint);
}

void GMEntityMove::Move_updateFollowTarget2D_LateUpdate(float /*deltaTime*/) {
  Transform* root = Root();
  if (!root) return;
  const auto& map = GMEntityRegistry::eTypeEntityMap();
  const auto* list = map.Find(m_Entity.entityType);
  if (!list) return;
  for (const auto& other : *list) {
    if (!other || other.get() == &m_Entity || other->transform() == m_Entity.transform() ||
        !other->transform())
      continue;
    const GMEntityMove* moved = Find(*other);
    if (!isCollision_2DMove || !moved || !moved->isCollision_2DMove) continue;
    // Read again for each neighbour, since an earlier push may have moved this entity.
    const Vector2 mine = InPlane(root->localPosition());
    const float dist = Distance(mine, InPlane(other->transform()->localPosition()));
    const float reach = MoveCollisionRadius_2DMove / 2 + moved->MoveCollisionRadius_2DMove / 2;
    if (dist > reach) continue;
    if (m_dir == Vector2::zero) m_dir = RandomDir();
    // Backs off against its own heading by the overlap: sizes 1 and 2 give a reach of 1.5, so at
    // distance 1 it moves 0.5.
    root->set_localPosition(OutOfPlane(mine - m_dir * (reach - dist) / m_dir.magnitude()));
  }
}

void GMEntityMove::Move_2D_Release() {
  move_2D_PosList.clear();
  // NONE makes the 2D update return at once, and the cleared collision flag below also takes this
  // entity out of its neighbours' checks.
  m_moveState = MoveState::NONE;
  m_dir = Vector2::zero;
  isCollision_2DMove = false;
}

}  // namespace waystone
