/*
 * Exposes an entity's movement to scripts as members of `GMEntity`, although most of that state
 * lives in a separate `GMEntityMove`. A script call lands in a lambda that takes the entity,
 * reaches its movement state through `Of`, and then reads, writes or forwards. `MOVE_FIELD` writes
 * the getter and setter for a plain member; a property given just a getter, such as `pauseMove` or
 * `isfindFail`, offers scripts no setter. Since `Of` makes the state on first use, even reading a
 * property can create it.
 */
#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "engine/script/lua_value.h"
#include "world/movement/gm_entity_move.h"

namespace waystone {
namespace {

using E = GMEntity;
using M = GMEntityMove;
using EntityPtr = std::shared_ptr<GMEntity>;

// Shortens the lambdas below. The reference comes from `GMEntityMove::Of`, which creates the
// movement state when the entity has none, so scripts may touch these members before the entity
// has ever moved. The entity owns the state, so the reference should not be kept beyond the call.
M& Of(E& e) { return M::Of(e); }

// Splits a vector into the three float references through which `GetVector` and `GetAnglePosition`
// hand back their results. All three are written on each call, so a zero vector reaches the script
// as three zeros, not as values left over from before.
void Out(Vector3 v, float& x, float& y, float& z) {
  x = v.x;
  y = v.y;
  z = v.z;
}

// Converts the point list for the two calls that send several points at once, the list form of
// `Move_SendPos2Server` and `Move_SendPos2ServerOtherEntity`. Points 1, 2 and 3 of the script
// become elements 0, 1 and 2. The test comes first so that nil is never put through the
// conversion, and the vector is returned by value, so the callee has its own list to work on.
std::vector<Vector3> Points(const LuaValue& list) {
  // Nil is an empty list; a list is read in its own order, from 1.
  return list ? list.As<std::vector<Vector3>>() : std::vector<Vector3>{};
}

}  // namespace

// The member of the movement state a script field reads and writes.
#define MOVE_FIELD(name, member)               \
  Property(                                    \
      name, [](E& e) { return Of(e).member; }, \
      [](E& e, decltype(std::declval<M>().member) value) { Of(e).member = value; })

// The quoted names are what scripts use, odd spellings such as `Move_StopRotaction` included. A
// C++ member can be renamed freely as long as its string stays; changing a string breaks the
// scripts that use it. The two enums come ahead of the members whose signatures need them: `State`
// for `SetCurMoveState`, `Env` for `curEnvstate`, `lastEnvstate` and `State_OnChange`.
BINDINGS(EntityMovement) {
  using State = M::MoveState;
  // This is not the mode that picks the handler of the move step: that one is `E::MoveMode`, held
  // on the entity. `SetCurMoveState` takes one of each, in the order state, then mode, so the two
  // should not be mixed up in scripts.
  registry.Enum<State>("BigWorld.GMEntity.MoveState")
      .Value("NONE", State::NONE)
      .Value("FOLLOW", State::FOLLOW)
      .Value("IDLE", State::IDLE);
  using Env = M::StateType;
  // The type of `curEnvstate` and `lastEnvstate`. Writing either property stores the value and
  // nothing more; it does not run `State_OnChange`. A script that wants the handling of a change
  // has to call that method itself, giving the new state first and the previous one second.
  registry.Enum<Env>("BigWorld.GMEntity.StateType")
      .Value("NIL", Env::NIL)
      .Value("NORMAL", Env::NORMAL)
      .Value("SWIM", Env::SWIM)
      .Value("DIVING", Env::DIVING)
      .Value("FLY", Env::FLY);

  // Static fields are bound by address, so a script's write is seen by all entities, and the three
  // event callbacks stay set until replaced or emptied by `ClearStatics`. `Move_SendPos2Server` is
  // registered twice, for three numbers and for a list. `Defaults` fills missing trailing
  // arguments: `Move_PathPoint(x, y, z)` passes false for `added`. Some members keep a call form
  // without using all of it: `Move_HV` ignores its third number, `Move_CheckWallByPos` answers
  // false whatever the position, and `Move_HVZ` does nothing.
  registry.Extend<E>()
      .StaticField("onEnvStateChangeEvent", &M::onEnvStateChangeEvent)
      .StaticField("onMinFlyHeightEvent", &M::onMinFlyHeightEvent)
      .StaticField("onCanDivingEvent", &M::onCanDivingEvent)
      .StaticField("MOVE_SERVER_TAG_BEGIN_HV", &E::MOVE_SERVER_TAG_BEGIN_HV)
      .StaticField("MOVE_SERVER_TAG_END_HV", &E::MOVE_SERVER_TAG_END_HV)
      .StaticField("MOVE_SERVER_TAG_POS_IMMEDIATE", &E::MOVE_SERVER_TAG_POS_IMMEDIATE)
      .StaticField("MOVE_SERVER_TAG_POS_IMMEDIATE_EX", &E::MOVE_SERVER_TAG_POS_IMMEDIATE_EX)
      .StaticField("MOVE_SERVER_TAG_POS_NEXT", &E::MOVE_SERVER_TAG_POS_NEXT)
      .StaticField("JUMP_SERVER_TAG_DIR_CURRENT", &E::JUMP_SERVER_TAG_DIR_CURRENT)
      .StaticField("upWaterDis", &M::upWaterDis)
      .StaticField("upFloorDis", &M::upFloorDis)
      .StaticField("downWaterDis", &M::downWaterDis)
      // Modes and the move step
      .Field("useAxisYMove", &E::useAxisYMove)
      .Property(
          "useGroundNormal", [](E& e) { return Of(e).useGroundNormal(); },
          [](E& e, bool value) { Of(e).set_useGroundNormal(value); })
      .MOVE_FIELD("hostCtrlAnim", hostCtrlAnim)
      .MOVE_FIELD("movecallLevel", movecallLevel)
      .Property("pauseMove", [](E& e) { return Of(e).pauseMove; })
      .MOVE_FIELD("m_pauseTime", m_pauseTime)
      .MOVE_FIELD("curFaceDirMoveTime", curFaceDirMoveTime)
      .MOVE_FIELD("joystickCamera", m_joystickCamera)
      .MOVE_FIELD("heightLimit", m_heightLimit)
      .Property("m_Move_MoveMode", [](E& e) { return e.m_Move_MoveMode; })
      .Method(
          "Move_HV", [](E& e, float h, float v, float) { Of(e).Move_HV(h, v); }, Defaults(0.0f))
      .Method("Move_SetMoveMode", [](E& e, int index) { Of(e).Move_SetMoveMode(index); })
      .Method("Move_Stop", [](E& e) { Of(e).Move_Stop(); })
      .Method("Move_StopRotaction", [](E& e) { e.Move_StopRotaction(); })
      .Method("Move_Pause", [](E& e, bool recover) { Of(e).Move_Pause(recover); })
      .Method("Move_faceDirMove", [](E& e, Vector3 dir, float time) { Of(e).Move_faceDirMove(dir, time); })
      .Method("Move_UpdateFaceDir", [](E& e, float deltaTime) { Of(e).Move_UpdateFaceDir(deltaTime); })
      .Method("Move_CheckWallByPos", [](E&, Vector3) { return false; })
      .Method("GetVector",
              [](E& e, int type, float& x, float& y, float& z) { Out(Of(e).GetVector(type), x, y, z); })
      .Method("GetAnglePosition", [](E& e, float angle, float distance, float& x, float& y,
                                     float& z) { Out(Of(e).GetAnglePosition(angle, distance), x, y, z); })
      // Routes
      .Property("isfindFail", [](E& e) { return Of(e).isfindFail; })
      .MOVE_FIELD("is3DGround", is3DGround)
      .MOVE_FIELD("isOpenCircle", isOpenCircle)
      .MOVE_FIELD("lenCircle", lenCircle)
      .MOVE_FIELD("m_isCircleing", m_isCircleing)
      .MOVE_FIELD("m_circlePos1", m_circlePos1)
      .MOVE_FIELD("m_circlePos2", m_circlePos2)
      .MOVE_FIELD("m_circleCenter", m_circleCenter)
      .MOVE_FIELD("m_circleRadius", m_circleRadius)
      .MOVE_FIELD("m_Angle", m_Angle)
      .MOVE_FIELD("m_Move_StartCirCleTime", m_Move_StartCirCleTime)
      .MOVE_FIELD("dirsCount", dirsCount)
      .MOVE_FIELD("move_2d_dir", move_2d_dir)
      .MOVE_FIELD("move_3D_PosList", move_3D_PosList)
      .MOVE_FIELD("move_3D_dirsList", move_3D_dirsList)
      .MOVE_FIELD("move_2D_PosList", move_2D_PosList)
      .MOVE_FIELD("m_actionLua", m_actionLua)
      .MOVE_FIELD("m_callLua2DMove", m_callLua2DMove)
      .Method(
          "Move_PathPoint",
          [](E& e, float x, float y, float z, bool added) { Of(e).Move_PathPoint(x, y, z, added); },
          Defaults(false))
      .Method("Move_NavMeshFind", [](E& e, float x, float y, float z) { Of(e).Move_NavMeshFind(x, y, z); })
      .Method("Move_NavMeshPath",
              [](E& e, const std::shared_ptr<NavMeshPath>& path) {
                // A missing path does nothing.
                if (path) Of(e).Move_NavMeshPath(*path);
              })
      .Method("Move_Find3D", [](E& e, float x, float y, float z) { Of(e).Move_Find3D(x, y, z); })
      .Method(
          "Move_AddFind3DLua",
          [](E& e, LuaValue tab, Callback<void()> action) { Of(e).Move_AddFind3DLua(tab, action); },
          Defaults(Callback<void()>()))
      .Method(
          "Move_AddFind2DLua",
          [](E& e, LuaValue tab, Callback<void(int)> action) { Of(e).Move_AddFind2DLua(tab, action); },
          Defaults(Callback<void(int)>()))
      .Method("Calculate", [](E&, Vector3 a, Vector3 b, Vector3 c) { return M::Calculate(a, b, c); })
      .Method("Move_Find3D_Obstruct",
              [](E& e, Vector3 s, Vector3 t) { return Of(e).Move_Find3D_Obstruct(s, t); })
      // Server sync
      .Property(
          "joystickMoveSyncMinDistance", [](E& e) { return Of(e).m_joystickMoveSyncMinDistance; },
          [](E& e, float value) { Of(e).m_joystickMoveSyncMinDistance = value; })
      .Method("Move_SyncSrvPoint", [](E& e, float x, float y, float z) { Of(e).Move_SyncSrvPoint(x, y, z); })
      .Method("Move_SyncSrvPointTagPlayer",
              [](E& e, float dx, float dy, float dz, float x, float y, float z, bool isStop) {
                // Six floats in a row give the compiler no way to notice a swapped triple, so the
                // order matters: `dx, dy, dz` come first here and the `x, y, z` triple second.
                // `Move_SyncSrvNextPoint` differs, as it begins with `x, y, z` and ends with `cx,
                // cy, cz`.
                Of(e).Move_SyncSrvPointTagPlayer(dx, dy, dz, x, y, z, isStop);
              })
      .Method("Move_SyncSrvNextPoint", [](E& e, float x, float y, float z, float cx, float cy,
                                          float cz) { Of(e).Move_SyncSrvNextPoint(x, y, z, cx, cy, cz); })
      // Messages
      .MOVE_FIELD("moveSendInterval", moveSendInterval)
      .MOVE_FIELD("moveSendPathInterval", moveSendPathInterval)
      .Method("Move_SendPos2Server",
              [](E& e, float x, float y, float z) { Of(e).Move_SendPos2Server(x, y, z); })
      .Method("Move_SendPos2Server", [](E& e, LuaValue list) { Of(e).Move_SendPos2Server(Points(list)); })
      .Method("Move_SendCurPos2Server", [](E& e) { Of(e).Move_SendCurPos2Server(); })
      .Method("Move_SendCurDirAndPos2Server",
              [](E& e, bool isStop) { Of(e).Move_SendCurDirAndPos2Server(isStop); })
      .Method("Move_SendCurDirAndPos2ServerImmediate",
              [](E& e, bool syncDir) { Of(e).Move_SendCurDirAndPos2ServerImmediate(syncDir); })
      .Method("Move_SendCurDirAndPos2ServerImmediateEX",
              [](E& e, bool syncDir) { Of(e).Move_SendCurDirAndPos2ServerImmediateEX(syncDir); })
      .Method("Move_SendNextPathPoint2Server", [](E& e) { Of(e).Move_SendNextPathPoint2Server(); })
      .Method("Move_SendNextPathPoint2ServerOtherEntity",
              [](E& e) { Of(e).Move_SendNextPathPoint2ServerOtherEntity(); })
      .Method("Move_SendPos2ServerOtherEntity",
              [](E& e, LuaValue list) { Of(e).Move_SendPos2ServerOtherEntity(Points(list)); })
      .Method("Move_SendDirction2Server", [](E& e) { Of(e).Move_SendDirction2Server(); })
      .Method("Jump_SendCurDir2Server", [](E& e, Vector3 dir) { Of(e).Jump_SendCurDir2Server(dir); })
      // Following
      .MOVE_FIELD("m_MoveFollow_Speed", m_MoveFollow_Speed)
      .MOVE_FIELD("m_Follow_SpeedScale", m_Follow_SpeedScale)
      .MOVE_FIELD("is_pauseFollow", is_pauseFollow)
      .MOVE_FIELD("is_followCircleHero", is_followCircleHero)
      .MOVE_FIELD("GoPos", GoPos)
      .MOVE_FIELD("followOffset", followOffset)
      .MOVE_FIELD("followIndex", m_followIndex)
      .MOVE_FIELD("m_curfollowIndex", m_curfollowIndex)
      .MOVE_FIELD("isCollision_2DMove", isCollision_2DMove)
      .MOVE_FIELD("MoveCollisionRadius_2DMove", MoveCollisionRadius_2DMove)
      .MOVE_FIELD("m_FollowSafeDis", m_FollowSafeDis)
      .MOVE_FIELD("m_FollowStopRotateDis", m_FollowStopRotateDis)
      .MOVE_FIELD("m_Follow_wallJumMinDistance", m_Follow_wallJumMinDistance)
      .MOVE_FIELD("is_guaiwan", is_guaiwan)
      .MOVE_FIELD("m_Matrix4x4", m_Matrix4x4)
      .MOVE_FIELD("MoveOffset2", MoveOffset2)
      .MOVE_FIELD("m_FollowRayHitWall", m_FollowRayHitWall)
      .Property(
          "Dir", [](E& e) { return Of(e).m_dir; }, [](E& e, Vector2 value) { Of(e).m_dir = value; })
      .Method(
          "MoveFollow_SetTarget",
          [](E& e, int id, float speed, float delay, float mix, float max) {
            // The four defaults line up with the last four parameters, so only `id` is required. A
            // script that passes 7 and 5 follows entity 7 at speed 5, with delay, mix and max
            // taken from the entity's static values. A parameter added to the lambda's end needs a
            // default of its own, or the existing ones shift by one place.
            Of(e).MoveFollow_SetTarget(id, speed, delay, mix, max);
          },
          Defaults(E::s_FollowMoveSpeed, E::s_FollowMoveDelay, E::s_FollowMoveMixDis, E::s_FollowMoveMaxDis))
      .Method("MoveFollow_SetFollowOffset",
              [](E& e, float x, float y, float z) { Of(e).m_FollowMoveOffset = {x, y, z}; })
      .Method("MoveFollow_SetGoPos", [](E& e, float x, float y, float z) { Of(e).GoPos = {x, y, z}; })
      .Method("MoveFollow_SetUseFloorHeight", [](E& e, bool value) { Of(e).m_FollowUseFloorHeight = value; })
      .Method("MoveFollow_Stop", [](E& e) { Of(e).MoveFollow_Stop(); })
      .Method("MoveFollow_RestStartTime", [](E& e) { Of(e).MoveFollow_RestStartTime(); })
      .Method("MoveFollowTarget2D", [](E& e, const EntityPtr& target,
                                       float offset) { Of(e).MoveFollowTarget2D(target.get(), offset); })
      .Method("Move_followIdle2D",
              [](E& e, float x, float y, const EntityPtr& target, float inner, float outer) {
                // The script's shared pointer is handed on as a raw one, as in
                // `MoveFollowTarget2D`. An empty pointer therefore arrives as null, and the raw
                // pointer does not by itself keep the target alive after the call. The two numbers
                // before the target and the two after it are all floats, so their order is again
                // up to the caller.
                Of(e).Move_followIdle2D(x, y, target.get(), inner, outer);
              })
      .Method("SetCurMoveState",
              [](E& e, M::MoveState state, E::MoveMode mode) { Of(e).SetCurMoveState(state, mode); })
      .Method("SetIsCollision_2DMove", [](E& e, bool value) { Of(e).isCollision_2DMove = value; })
      .Method("GetRadom", [](E&, float min, float max) { return M::GetRadom(min, max); })
      .Method("Move_updateFollowTarget2D_LateUpdate",
              [](E& e, float deltaTime) { Of(e).Move_updateFollowTarget2D_LateUpdate(deltaTime); })
      // Swimming and flying
      .Property(
          "curEnvstate", [](E& e) { return Of(e).m_Envstate; },
          [](E& e, Env value) { Of(e).m_Envstate = value; })
      .Property(
          "lastEnvstate", [](E& e) { return Of(e).m_LastState; },
          [](E& e, Env value) { Of(e).m_LastState = value; })
      .MOVE_FIELD("isCheckWater", isCheckWater)
      .MOVE_FIELD("isCheckFly", isCheckFly)
      .MOVE_FIELD("isCheck3D", isCheck3D)
      .MOVE_FIELD("flyGoDown", flyGoDown)
      .MOVE_FIELD("moveMoveingUD", moveMoveingUD)
      .MOVE_FIELD("move_Special", move_Special)
      .MOVE_FIELD("move_AxisY_Vector3", m_Move_AxisY_Vector3)
      .Method("Check3DEnvState", [](E& e) { Of(e).Check3DEnvState(); })
      .Method("State_OnChange", [](E& e, Env state, Env last) { Of(e).State_OnChange(state, last); })
      .Method("UpdateStateType", [](E& e) { Of(e).UpdateStateType(); })
      .Method("Estate_Release", [](E& e) { Of(e).Estate_Release(); })
      .Method("Move_UpdateVHZ", [](E& e, float deltaTime) { Of(e).Move_UpdateVHZ(deltaTime); })
      .Method("Move_HVZ", [](E&, float, float, float) {});
}

}  // namespace waystone
