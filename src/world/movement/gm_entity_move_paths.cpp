/*
 * Queues the points an entity has to walk in m_Move_SyncPosList and advances the entity along them
 * a little per update call. An entry operation sets the move mode and fills the queue; the update
 * step for that mode works on the front point and erases it once reached, and an empty queue ends
 * the move through EndIfMoving. The path, 3D, 2D and sync-point steps also replace m_Move_StartPos
 * and m_Move_StartTime on each walking frame, so the two must change together. Server positions
 * arrive with height last and are swapped to y-up before they are queued. Each step checks the
 * queue again after the start notification, which may have altered it.
 */
#include <algorithm>
#include <cmath>

#include "core/logging/xlogger.h"
#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/objects/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "world/entity/gm_entity_define.h"
#include "world/movement/gm_entity_move.h"
#include "world/queries/big_world_utility.h"

namespace waystone {
namespace {

// Builds the layer mask by turning each layer index into one bit: indices 8 and 9, for example,
// would give 256 | 512 = 768.
int FloorAndWall() {
  const auto& values = GMEntityDefine::values();
  return (1 << values.floorLayer) | (1 << values.wallLayer);
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

/// The ground height under a point from high above, or its own height without ground.
float GroundFromAbove(Vector3 point) {
  constexpr float c_High = 1000;
  // The lookup's result is ignored, so this starting value is what comes back when the lookup
  // writes no height.
  float height = point.y;
  Vector3 normal;
  BigWorldUtility::GetCustomHeightEx(point.x, c_High, point.z, height, normal, FloorAndWall());
  return height;
}

/// A route's points: entries 1, 2, 3, ... of the table, up to the first gap, each with numbers `x`, `y`
/// and `z` (`z` may be left out of a flat route). All are read before the entity changes.
std::vector<Vector3> RouteOf(const LuaValue& tab, const char* operation, bool flat) {
  std::vector<std::pair<double, LuaValue>> numbered;
  if (tab.isTable()) {
    for (const auto& [key, entry] : tab.entries())
      if (key.isNumber()) numbered.emplace_back(key.As<double>(), entry);
  }
  // Lua tables give their entries in no dependable order, so the keys are sorted before the first
  // gap can be found.
  std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector3> route;
  for (const auto& [index, entry] : numbered) {
    // Keys below the expected index are skipped and the first one above it ends the route. With
    // keys 0, 1, 1.5, 2 and 4, entries 1 and 2 are taken, 0 and 1.5 are passed over, and 4 stops
    // the loop because 3 was expected.
    if (index < static_cast<double>(route.size() + 1)) continue;
    if (index != static_cast<double>(route.size() + 1)) break;
    const LuaValue z = flat ? entry.GetEntry("z") : LuaValue();
    route.push_back({entry.Get<float>("x"), entry.Get<float>("y"),
                     flat ? (z ? z.As<float>() : 0.0f) : entry.Get<float>("z")});
  }
  // The callers read element 0 of the queue they fill from this route, so it must not be empty.
  // They call this before touching any state, so a throw leaves the current move as it was.
  if (route.empty()) throw Error("{0} needs a route of at least one point", operation);
  return route;
}

}  // namespace

// --- Entry operations ---

void GMEntityMove::Move_PathPoint(float tx, float ty, float tz, bool added) {
  m_Entity.m_Move_MoveMode = MoveMode::PATH;
  if (!added) m_Move_SyncPosList.clear();
  m_Move_SyncPosList.push_back({tx, ty, tz});
  // The walk restarts from where the entity stands now, also when a point is only appended, so
  // time that passed before this call is not counted as distance.
  m_Move_StartTime = Time::time();
  m_Move_StartPos = LocalPosition();
}

// Searches between the exact endpoints first and, without a complete path, once more between the
// nearest mesh positions within 2 units of each. A partial path counts as a failure. On failure
// isfindFail is set, but the move mode and the queue stay as they were, so an earlier route goes
// on.
void GMEntityMove::Move_NavMeshFind(float tx, float ty, float tz) {
  if (!m_Move_Navpath) m_Move_Navpath = std::make_unique<NavMeshPath>();
  NavMeshPath& path = *m_Move_Navpath;
  const Vector3 from = LocalPosition();
  const Vector3 target{tx, ty, tz};
  const bool found = NavMesh::CalculatePath(from, target, NavMesh::c_AllAreas, path);
  if (!found || path.status() != NavMeshPathStatus::PathComplete) {
    constexpr float c_SampleDistance = 2;
    NavMeshHit startHit, targetHit;
    const bool startFound = NavMesh::SamplePosition(from, startHit, c_SampleDistance, NavMesh::c_AllAreas);
    const bool targetFound =
        NavMesh::SamplePosition(target, targetHit, c_SampleDistance, NavMesh::c_AllAreas);
    const bool again =
        startFound && targetFound &&
        NavMesh::CalculatePath(startHit.position, targetHit.position, NavMesh::c_AllAreas, path) &&
        path.status() == NavMeshPathStatus::PathComplete;
    if (!again) {
      isfindFail = true;
      XLogger::WARNING_Format(
          "GMEntity_Move.Move_NavMeshFind CalculatePath failed startHit:{0}   targetHit:{1}",
          startFound ? "True" : "False", targetFound ? "True" : "False");
      return;
    }
  }
  Move_NavMeshPath(path);
}

// Replaces the queue with the corners of a path. An invalid path leaves PATH mode with an empty
// queue, which makes the next Move_UpdatePathPoint end the move. The start time is not set here;
// that step sets it when a move begins.
void GMEntityMove::Move_NavMeshPath(const NavMeshPath& navpath) {
  isfindFail = false;
  m_Entity.m_Move_MoveMode = MoveMode::PATH;
  m_Move_SyncPosList.clear();
  if (navpath.status() == NavMeshPathStatus::PathInvalid) {
    isfindFail = true;
    return;
  }
  const Vector3 here = LocalPosition();
  for (const Vector3 corner : navpath.corners()) {
    // Corners closer than 0.1 on the ground plane, such as the path's own starting corner, would
    // add a segment of almost no length. Height is left out, so a corner straight above or below
    // the entity is dropped too.
    if (Distance(Flat(corner), Flat(here)) < 0.1f) continue;
    m_Move_SyncPosList.push_back(corner);
  }
  m_Move_StartPos = here;
}

// Walks to a single point. The full-route list stays empty, so dirsCount remains 0 during the
// walk, and arcs are switched off.
void GMEntityMove::Move_Find3D(float tx, float ty, float tz) {
  isOpenCircle = false;
  m_Entity.m_Move_MoveMode = MoveMode::FIND_3D;
  m_Move_SyncPosList.clear();
  move_3D_PosList.clear();
  move_3D_dirsList.clear();
  dirsCount = 0;
  m_Move_TargetPos = {tx, ty, tz};
  m_Move_SyncPosList.push_back(m_Move_TargetPos);
  m_Move_StartTime = Time::time();
  m_Move_StartPos = LocalPosition();
}

void GMEntityMove::Move_AddFind3DLua(const LuaValue& tab, Callback<void()> action) {
  const std::vector<Vector3> route = RouteOf(tab, "Move_AddFind3DLua", false);
  // Cleared for each new route, so a caller that wants rounded corners has to switch them on after
  // this call.
  isOpenCircle = false;
  m_Move_SyncPosList.clear();
  move_3D_PosList.clear();
  move_3D_dirsList.clear();
  dirsCount = 0;
  m_Entity.m_Move_MoveMode = MoveMode::FIND_3D;
  const Vector3 world = Root() ? Root()->position() : Vector3();
  for (const Vector3 point : route) {
    const Vector3 from = move_3D_PosList.empty() ? point : move_3D_PosList.back();
    const Vector3 to = move_3D_PosList.empty() ? world : point;
    m_Move_SyncPosList.push_back(point);
    // This copy keeps the whole route while m_Move_SyncPosList shrinks on arrival; dirsCount is an
    // index into this one.
    move_3D_PosList.push_back(point);
    // From the second point on, this is the flat unit heading from the previous point: (0, 0, 0)
    // followed by (3, 5, 4) gives (0.6, 0, 0.8).
    move_3D_dirsList.push_back(Flat(to - from).normalized());
  }
  m_Move_StartTime = Time::time();
  m_Move_TargetPos = m_Move_SyncPosList[0];
  m_Move_StartPos = LocalPosition();
  m_isCircleing = false;
  // Replaces the callback of an earlier route, even with an empty one. Move_UpdatePath3D calls it
  // once for each point reached, not once per route.
  m_actionLua = std::move(action);
}

// Keeps a full copy of the route in move_2D_PosList beside the shrinking queue. The callback
// receives dirsCount, which has already moved on when a point is reached: three well-spaced points
// report 1, 2 and 2, because the index stops at the last one.
void GMEntityMove::Move_AddFind2DLua(const LuaValue& tab, Callback<void(int)> action) {
  const std::vector<Vector3> route = RouteOf(tab, "Move_AddFind2DLua", true);
  m_Move_SyncPosList.clear();
  move_2D_PosList.clear();
  dirsCount = 0;
  m_Entity.m_Move_MoveMode = MoveMode::FIND_2D;
  for (const Vector3 point : route) {
    m_Move_SyncPosList.push_back(point);
    move_2D_PosList.push_back(point);
  }
  m_Move_StartTime = Time::time();
  m_Move_TargetPos = m_Move_SyncPosList[0];
  m_Move_StartPos = LocalPosition();
  m_isCircleing = false;
  m_callLua2DMove = std::move(action);
}

// Gives the angle at p2 in degrees by the law of cosines. For p1 = (1, 0, 0), p2 at the origin and
// p3 = (0, 0, 1), a and b are 1 and c squared is 2, so the cosine is 0 and the angle 90. A leg of
// zero length would divide by zero and is reported as a straight 180, which the arc code treats as
// no corner.
float GMEntityMove::Calculate(Vector3 p1, Vector3 p2, Vector3 p3) {
  const float a = Distance(p2, p3);
  const float b = Distance(p1, p2);
  const float c = Distance(p1, p3);
  if (a == 0 || b == 0) return 180;
  // Rounding can carry the cosine just past 1 for a straight corner.
  const float cosine = Clamp((a * a + b * b - c * c) / (2 * a * b), -1.0f, 1.0f);
  return std::acos(cosine) * 57.29578f;
}

// The ray is limited to the distance between the two points, so a floor or wall beyond epos does
// not count.
Vector3 GMEntityMove::Move_Find3D_Obstruct(Vector3 spos, Vector3 epos) const {
  const float length = Distance(spos, epos);
  const auto hit = Physics::Raycast(Ray(spos, (epos - spos).normalized()), length, FloorAndWall());
  return hit ? hit->point : epos;
}

// --- Route steps ---

void GMEntityMove::Move_UpdatePathPoint(float deltaTime) {
  Transform* root = Root();
  // Called before the queue is checked, so rotation is still updated on frames with nothing left
  // to walk.
  m_Entity.Move_UpdateRotation(deltaTime);
  if (m_Move_SyncPosList.empty()) {
    EndIfMoving();
    return;
  }
  if (!m_Entity.m_Move_Moveing) {
    // Restarting the clock here keeps the wait between queueing and the first step from turning
    // into a leap.
    m_Move_StartTime = Time::time();
    m_Entity.m_Move_Moveing = true;
    Move_OnStart();
  }
  // The start notification may have changed the queue.
  if (m_Move_SyncPosList.empty() || !root) return;
  const float now = Time::time();
  const Vector3 p = m_Move_SyncPosList[0];
  m_Move_TargetPos = p;
  const float d = Distance(p, m_Move_StartPos);
  // A start this close counts as arrival, and leaving here also keeps d away from zero in the
  // division below. The next point is taken up on the next call.
  if (d < 0.05f) {
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    return;
  }
  // Because start and time are renewed each frame, t is this frame's share of the distance that
  // remains. At speed 5, after 0.02 s and with 2 units left, t is 0.05 and the entity advances
  // 0.1.
  const float t = m_Entity.moveSpeed * (now - m_Move_StartTime) / d;
  const Vector3 q = Lerp(m_Move_StartPos, p, t);
  m_Move_StartPos = q;
  m_Move_StartTime = now;
  const Vector3 previous = root->localPosition();
  float floor = 0;
  BigWorldUtility::GetFloorHeightEx(q.x, previous.y, q.z, floor, m_Entity.m_Move_GroundNormal);
  const float h = m_Entity.useAxisYMove ? q.y : floor;
  if (t >= 1) {
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    // A floor height of zero or less counts as no ground. The point is already used up by then,
    // but the entity is not moved this frame. The check runs only on arrival, not between points.
    if (floor <= 0) {
      FloorWarning({q.x, h, q.z});
      return;
    }
  }
  root->set_localPosition({q.x, h, q.z});
  Face(Vector3{q.x, h, q.z} - previous);
  Move_OnUpdate();
}

void GMEntityMove::Move_UpdatePath3D(float deltaTime) {
  Transform* root = Root();
  m_Entity.Move_UpdateRotation(deltaTime);
  if (m_Move_SyncPosList.empty()) {
    EndIfMoving();
    return;
  }
  EnsureStarted();
  if (m_Move_SyncPosList.empty() || !root) return;
  const float now = Time::time();
  const Vector3 here = root->localPosition();
  if (dirsCount < static_cast<int>(move_3D_PosList.size())) {
    Vector3 w = move_3D_PosList[dirsCount];
    // On the ground the entity's height comes from the terrain, so the route point is lowered or
    // raised to the terrain before the two are compared.
    if (is3DGround) w.y = GroundFromAbove(w);
    if (Distance(w, here) < 1)
      dirsCount = std::min(dirsCount + 1, static_cast<int>(move_3D_PosList.size()) - 1);
  }
  const Vector3 p = m_Move_SyncPosList[0];
  // Ground mode replaces the height each frame, so a height difference to the point could never be
  // walked off; only the flat distance counts there.
  const float d = is3DGround ? Distance(Flat(m_Move_StartPos), Flat(p)) : Distance(m_Move_StartPos, p);
  const auto arrive = [&] {
    // The point is removed before the callback runs, so a route started inside the callback does
    // not lose its first point.
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    m_isCircleing = false;
    if (m_actionLua) m_actionLua();
  };
  // Without arcs a point counts as reached from 1.5 units away. With arcs the walk has to go on
  // until t reaches 1, or the corner would be cut before its arc.
  if (d <= 1.5f && !isOpenCircle) {
    arrive();
    return;
  }
  // Moving the start forward takes the pause out of the elapsed time: with start 10, pause 2 and
  // now 12.02, only 0.02 s count as walking.
  if (m_pauseTime != 0) m_Move_StartTime += m_pauseTime;
  // At the point already, with arcs asked for: arrive without one.
  if (d == 0) {
    arrive();
    return;
  }
  float t = m_Entity.moveSpeed * (now - m_Move_StartTime) / d;
  Vector3 q = Lerp(m_Move_StartPos, p, t);
  if (is3DGround) q.y = GroundFromAbove(q);
  m_Move_StartPos = q;
  m_Move_StartTime = now;
  Vector3 next = q;
  if (isOpenCircle) {
    if (m_isCircleing) {
      // Arc length is angle times radius in radians: 90 degrees at radius 2 gives about 3.14,
      // which takes about 0.79 s at speed 4. Here t runs from the start of the arc, not from the
      // last frame, so the arc's start time must stay fixed until it ends.
      const float arc = m_Angle * m_circleRadius * 3.1415927f / 180;
      t = arc > 0 ? m_Entity.moveSpeed * (now - m_Move_StartCirCleTime) / arc : 1;
      t = Clamp(t, 0.05f, 1.0f);
    }
    if (t >= 1) {
      if (m_isCircleing && m_Move_SyncPosList.size() > 1) {
        // The arc ends on the next segment, past the corner. Starting from that spot keeps the
        // entity from walking back to the corner point.
        next = m_circleCenter + (m_circlePos2 - m_circleCenter).normalized() * m_circleRadius;
        m_Move_StartPos = next;
      }
      arrive();
    } else if (m_Move_SyncPosList.size() >= 2) {
      const float L = Distance(here, p);
      const float S = Distance(m_Move_SyncPosList[0], m_Move_SyncPosList[1]);
      // An arc needs the entity within lenCircle of the corner and a following segment at least
      // that long, so that the exit point still lies on it.
      if (L <= lenCircle && S >= lenCircle) {
        bool arcing = m_isCircleing;
        if (!arcing) {
          // p1 and p2 lie at the same distance L from the corner, one on each leg, so one circle
          // can touch both legs there. With the corner at the origin, p1 = (-2, 0, 0) and p2 = (0,
          // 0, 2): J is 90, c is 1.414 and radius is 1.414 / cos 45° = 2. The midpoint k is (-1,
          // 0, 1) and the centre (-2, 0, 2), which is 2 away from both points.
          const Vector3 p1 = p + (here - p).normalized() * L;
          const Vector3 p2 = p + (m_Move_SyncPosList[1] - p).normalized() * L;
          const float J = Calculate(p1, p, p2);
          const float c = Distance(p2, p1) / 2;
          const float half = J / 2 * 3.1415927f / 180;
          const float radius = c / std::cos(half);
          // A straight corner or a point on the corner has no arc: go straight on.
          if (L > 0 && c > 0 && J < 179.9f && std::isfinite(radius)) {
            m_isCircleing = arcing = true;
            // The turn swept along the circle is what the corner lacks to a straight line: a sharp
            // corner of 60 degrees sweeps 120.
            m_Angle = 180 - J;
            const Vector3 k = p1 + (p2 - p1).normalized() * c;
            m_circleRadius = radius;
            m_circleCenter = k + (k - p).normalized() * radius * std::sin(half);
            lenCircle = radius;
            m_Move_StartCirCleTime = now;
            m_circlePos1 = p1;
            m_circlePos2 = p2;
          }
        }
        if (arcing) {
          // Interpolates along the chord, then pushes the result out to the circle. In the example
          // above, halfway is (-1, 0, 1) on the chord and about (-0.59, 0, 0.59) on the arc.
          next = m_circleCenter +
                 (Lerp(m_circlePos1, m_circlePos2, t) - m_circleCenter).normalized() * m_circleRadius;
        }
      }
    }
  }
  root->set_localPosition(next);
  Face(next - here);
  Move_OnUpdate();
}

void GMEntityMove::Move_UpdatePath2D(float /*deltaTime*/) {
  Transform* root = Root();
  if (m_Move_SyncPosList.empty()) {
    EndIfMoving();
    return;
  }
  EnsureStarted();
  if (m_Move_SyncPosList.empty() || !root) return;
  const float now = Time::time();
  const Vector3 here = root->localPosition();
  const int count = static_cast<int>(move_2D_PosList.size());
  if (dirsCount < count && Distance(move_2D_PosList[dirsCount], here) < 0.1f)
    dirsCount = std::min(dirsCount + 1, count - 1);
  const Vector3 p = m_Move_SyncPosList[0];
  const float d = Distance(p, m_Move_StartPos);
  if (d <= 0.1f && !isOpenCircle) {
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    m_isCircleing = false;
    if (m_callLua2DMove) m_callLua2DMove(dirsCount);
    return;
  }
  if (m_pauseTime != 0) m_Move_StartTime += m_pauseTime;
  // With no distance left t is set to 1, which avoids dividing by zero.
  const float t = d > 0 ? m_Entity.moveSpeed * (now - m_Move_StartTime) / d : 1;
  const Vector3 q = Lerp(m_Move_StartPos, p, t);
  move_2d_dir = (here - q).normalized();
  m_Move_StartPos = q;
  m_Move_StartTime = now;
  // The interpolated position is used as it is: this mode looks up no floor height and leaves the
  // rotation alone.
  root->set_localPosition(q);
  Move_OnUpdate();
}

// --- Server sync ---

bool GMEntityMove::IsFiniteServerPoint(const char* call, std::initializer_list<float> values) const {
  for (const float value : values) {
    if (std::isfinite(value)) continue;
    // A point that is no place would poison the walk for every point after it.
    XLogger::WARNING_Format("GMEntity_Move.{0} dropped a point that is not finite for entity {1}", call,
                            m_Entity.entityId());
    return false;
  }
  return true;
}

// Appends a point, so several messages build up a queue that Move_UpdateSyncPointTime works off in
// order. The server sends height last: (10, 20, 3) is queued as (10, 3, 20).
void GMEntityMove::Move_SyncSrvPoint(float x, float y, float z) {
  if (!IsFiniteServerPoint("Move_SyncSrvPoint", {x, y, z})) return;
  // The extrapolation's direction and position are no places to walk to.
  if (m_Entity.m_Move_MoveMode == MoveMode::SYNC_TAGPLAYER) m_Move_SyncPosList.clear();
  m_Entity.m_Move_MoveMode = MoveMode::SYNC_POINT;
  m_Move_SyncPosList.push_back({x, z, y});
}

// Stores a pair for extrapolation: Euler angles first, then the position they apply to. On a stop
// the queue stays empty, which ends the move at the next update, unless the entity is more than 1
// unit off; then it walks to the final position in SYNC_POINT mode.
void GMEntityMove::Move_SyncSrvPointTagPlayer(float dirx, float diry, float dirz, float x, float y, float z,
                                              bool isStop) {
  if (!IsFiniteServerPoint("Move_SyncSrvPointTagPlayer", {dirx, diry, dirz, x, y, z})) return;
  m_Entity.m_Move_MoveMode = MoveMode::SYNC_TAGPLAYER;
  m_Move_SyncPosList.clear();
  const Vector3 position{x, z, y};
  if (!isStop) {
    m_Move_SyncPosList.push_back({dirx, dirz, diry});
    m_Move_SyncPosList.push_back(position);
  } else if (Distance(LocalPosition(), position) > 1) {
    m_Move_StartPos = LocalPosition();
    // Passes the values in server order, because the callee does the swap itself.
    Move_SyncSrvPoint(x, y, z);
  }
  m_Move_StartTime = Time::time();
}

// Queues the point to walk to, then a second position that Move_UpdateSyncNextPoint uses only for
// pacing. The order matters, since that step reads them by index.
void GMEntityMove::Move_SyncSrvNextPoint(float x, float y, float z, float cx, float cy, float cz) {
  if (!IsFiniteServerPoint("Move_SyncSrvNextPoint", {x, y, z, cx, cy, cz})) return;
  m_Entity.m_Move_MoveMode = MoveMode::SYNC_NEXTPATH;
  m_Move_SyncPosList.clear();
  m_Move_SyncPosList.push_back({x, z, y});
  m_Move_SyncPosList.push_back({cx, cz, cy});
  m_Move_StartPos = LocalPosition();
  m_Move_StartTime = Time::time();
}

void GMEntityMove::Move_UpdateSyncPointTime(float /*deltaTime*/) {
  Transform* root = Root();
  if (m_Move_SyncPosList.empty()) {
    EndIfMoving();
    return;
  }
  if (!m_Entity.m_Move_Moveing) {
    m_Move_StartPos = LocalPosition();
    m_Move_StartTime = Time::time();
    m_Entity.m_Move_Moveing = true;
    Move_OnStart();
  }
  if (m_Move_SyncPosList.empty() || !root) return;
  const float now = Time::time();
  const Vector3 p = m_Move_SyncPosList[0];
  Vector3 target = p;
  // Without free height movement the floor decides the height, so both ends are flattened and d
  // measures ground distance only.
  if (!m_Entity.useAxisYMove) {
    target.y = 0;
    m_Move_StartPos.y = 0;
  }
  const float d = Distance(target, m_Move_StartPos);
  if (d < 0.05f) {
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    return;
  }
  float speed = m_Entity.moveSpeed;
  const size_t n = m_Move_SyncPosList.size();
  // The factors multiply as the backlog grows, so the entity catches up with the server: two
  // queued points give 1.2 times the speed, three give 1.8 and six give 9.
  if (n >= 2) speed *= 1.2f;
  if (n >= 3) speed *= 1.5f;
  if (n >= 6) speed *= 5;
  const Vector3 before = m_Move_StartPos;
  const float t = speed * (now - m_Move_StartTime) / d;
  // A gap of 15 units or more is closed in a single step instead of being walked.
  const bool jumped = d >= 15;
  const Vector3 point = jumped ? target : Lerp(m_Move_StartPos, target, t);
  m_Move_StartPos = point;
  m_Move_StartTime = now;
  const float current = root->localPosition().y;
  // Starts at the current height, so a lookup that writes nothing keeps the entity level.
  float floor = current;
  BigWorldUtility::GetFloorHeight(point.x, current, point.z, floor);
  const float h = m_Entity.useAxisYMove ? point.y : floor;
  if (jumped || t >= 1) {
    m_Move_StartPos = {point.x, h, point.z};
    m_Move_StartTime = now;
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    if (floor <= 0) {
      FloorWarning({point.x, h, point.z});
      return;
    }
  }
  root->set_localPosition({point.x, h, point.z});
  const Vector3 heading = Flat(target - before);
  // A zero heading has no direction to look in, so the old rotation is kept.
  if (heading != Vector3::zero) root->set_localRotation(Tilted(Quaternion::LookRotation(heading)));
  Move_OnUpdate();
}

void GMEntityMove::Move_UpdateSyncTagPlayerTime(float deltaTime) {
  Transform* root = Root();
  // A message pair is a direction and a position; anything shorter has nothing to walk from.
  if (m_Move_SyncPosList.size() < 2) {
    m_Move_SyncPosList.clear();
    EndIfMoving();
    return;
  }
  EnsureStarted();
  if (m_Move_SyncPosList.size() < 2 || !root) return;
  const float now = Time::time();
  const float elapsed = now - m_Move_StartTime;
  // Past the time-out the extrapolation stops, over a floor or not.
  if (elapsed > GMEntity::moveTimeOut) {
    m_Move_SyncPosList.clear();
    return;
  }
  const Vector3 dir = Quaternion::Euler(m_Move_SyncPosList[0]) * Vector3::forward;
  // Computed from the message's position, not from the last frame, so errors do not add up. From
  // (10, 0, 0) heading (0, 0, 1), after 0.5 s at speed 4, p is (10, 0, 2).
  const Vector3 p = m_Move_SyncPosList[1] + dir * elapsed * m_Entity.moveSpeed;
  const Vector3 here = root->localPosition();
  const Quaternion look = dir == Vector3::zero ? root->localRotation() : Quaternion::LookRotation(dir);
  // Too far off to catch up smoothly: the entity is placed at once, without the floor lookup, the
  // controller or Move_OnUpdate.
  if (Distance(p, here) > m_joystickMoveSyncMinDistance) {
    root->set_localPosition(p);
    root->set_localRotation(look);
    return;
  }
  float floor = 0;
  if (!BigWorldUtility::GetFloorHeight(p.x, here.y, p.z, floor)) return;
  const float h = m_Entity.useAxisYMove ? p.y : floor;
  if (floor <= 0) {
    FloorWarning({p.x, h, p.z});
    return;
  }
  if (const auto controller = m_Entity.moveCharacterController())
    controller->Move(Vector3{p.x, h, p.z} - here);
  // Turns by a share of the remaining angle, about a fifth per frame at 0.02 s.
  root->set_localRotation(Lerp(root->localRotation(), Tilted(look), deltaTime * 10));
  Move_OnUpdate();
}

void GMEntityMove::Move_UpdateSyncNextPoint(float deltaTime) {
  Transform* root = Root();
  m_Entity.Move_UpdateRotation(deltaTime);
  if (m_Move_SyncPosList.size() < 2) {
    EndIfMoving();
    return;
  }
  EnsureStarted();
  if (m_Move_SyncPosList.size() < 2 || !root) return;
  const float now = Time::time();
  const Vector3 a = m_Move_SyncPosList[0];
  const Vector3 b = m_Move_SyncPosList[1];
  m_Move_TargetPos = a;
  if (Distance(a, m_Move_StartPos) < 0.05f) {
    // This leaves one entry, fewer than the pair the step needs, so the next call ends the move.
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    return;
  }
  const float d2 = Distance(a, b);
  // Start and time stay fixed during the walk, and the duration comes from the distance between
  // the two queued positions. If they are 6 apart at speed 3 the walk takes 2 s, even when this
  // entity starts nearer or farther away.
  const float t = d2 > 0 ? m_Entity.moveSpeed * (now - m_Move_StartTime) / d2 : 1;
  const Vector3 q = Lerp(m_Move_StartPos, a, t);
  const Vector3 previous = root->localPosition();
  float floor = 0;
  BigWorldUtility::GetFloorHeightEx(q.x, previous.y, q.z, floor, m_Entity.m_Move_GroundNormal);
  const float h = m_Entity.useAxisYMove ? q.y : floor;
  if (t >= 1) {
    m_Move_StartPos = {q.x, h, q.z};
    m_Move_StartTime = now;
    m_Move_SyncPosList.erase(m_Move_SyncPosList.begin());
    if (floor <= 0) {
      FloorWarning({q.x, h, q.z});
      return;
    }
  }
  root->set_localPosition({q.x, h, q.z});
  const bool heights = m_Entity.useAxisYMove;
  const Vector3 v =
      Vector3{q.x, heights ? h : 0, q.z} - Vector3{previous.x, heights ? previous.y : 0, previous.z};
  // Only the target heading is stored here, and a frame without flat movement keeps the previous
  // one.
  if (Flat(v) != Vector3::zero) {
    m_Entity.m_Move_TargetDiraction = Flat(v);
    m_Entity.m_Move_TargetQuaternion = Quaternion::LookRotation(Flat(v));
  }
  Move_OnUpdate();
}

}  // namespace waystone
