#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/quaternion.h"
#include "engine/base/small_vector.h"
#include "engine/base/vector.h"
#include "engine/script/lua_value.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_services.h"

namespace waystone {

class Camera;
class NavMeshPath;
class Transform;

/// The movement state of one entity and its steps: the joystick, the free step over the ground,
/// the point-driven modes (routes, server sync), the follow modes, the swim and fly classes and
/// the messages that tell the server where the entity goes. An entity gets one on first use; the
/// mode, the moving flag, the pending turn and the character controller stay on the entity, where
/// the motions also use them. Main thread only.
class GMEntityMove final : public GMEntityMotor {
 public:
  using MoveMode = GMEntity::MoveMode;
  enum class MoveState { NONE = 1, FOLLOW = 2, IDLE = 3 };
  enum class StateType { NIL = -1, NORMAL = 0, SWIM = 1, DIVING = 2, FLY = 3 };

  explicit GMEntityMove(GMEntity& entity);
  ~GMEntityMove();
  /// The states of a crowd lie side by side, in the order they were made, each on its own cache lines,
  /// so that a frame over thousands of entities walks them in order instead of hopping over the heap.
  static void* operator new(size_t size);
  static void operator delete(void* room);
  GMEntityMove(const GMEntityMove&) = delete;
  GMEntityMove& operator=(const GMEntityMove&) = delete;

  /// The entity's state, made the first time it is asked for. Every entity's motor is one: this
  /// room installs the only maker.
  static GMEntityMove& Of(GMEntity& entity);
  /// Null while the entity has none.
  static GMEntityMove* Find(const GMEntity& entity);

  // --- Statics ---

  static inline Callback<void(int, int, int)> onEnvStateChangeEvent;
  static inline Callback<void(int, bool)> onMinFlyHeightEvent;
  static inline Callback<void(int, bool)> onCanDivingEvent;
  static inline float upWaterDis = 3;
  static inline float upFloorDis = 3;
  static inline float downWaterDis = -0.05f;
  /// Assembles every tagged list; emptied after each send.
  static std::vector<Vector3>& tempList();
  /// Forgets every script callback, when the scripts go away.
  static void ClearStatics();

  // --- Modes and the move step ---

  void Joystick_Update(float deltaTime) override;
  void Move_Update(float deltaTime) override;
  void Move_LateUpdate(float deltaTime) override;
  void Move_UpdateFuncs(float deltaTime);
  void Move_HV(float h, float v);
  Vector3 ConverstDirection(float h, float v) const;
  void Move_SetMoveMode(int index);
  void Move_Stop();
  void Move_Pause(bool recover);
  void Move_faceDirMove(Vector3 dir, float time);
  void Move_UpdateFaceDir(float deltaTime);
  void Move_UpdateVH(float deltaTime);
  void Move_RotationGroundNormal() override;
  bool useGroundNormal() const { return m_Move_UseGroundNormal; }
  void set_useGroundNormal(bool value);
  Vector3 Joystick_GetDirction();
  Vector3 GetVector(int type);
  Vector3 GetAnglePosition(float angle, float distance) const;
  void Move_OnStart();
  void Move_OnUpdate();
  void Move_OnEnd(bool isFinish);
  void Move_CallEvent(int type) const;
  void Move_Release() override;
  void Move_OnDrawGizmos() const override;

  // --- Routes ---

  void Move_PathPoint(float tx, float ty, float tz, bool added);
  void Move_NavMeshFind(float tx, float ty, float tz);
  void Move_NavMeshPath(const NavMeshPath& navpath);
  void Move_Find3D(float tx, float ty, float tz);
  void Move_AddFind3DLua(const LuaValue& tab, Callback<void()> action);
  void Move_AddFind2DLua(const LuaValue& tab, Callback<void(int)> action);
  static float Calculate(Vector3 p1, Vector3 p2, Vector3 p3);
  Vector3 Move_Find3D_Obstruct(Vector3 spos, Vector3 epos) const;
  void Move_UpdatePathPoint(float deltaTime);
  void Move_UpdatePath3D(float deltaTime);
  void Move_UpdatePath2D(float deltaTime);

  // --- Server sync ---

  void Move_SyncSrvPoint(float x, float y, float z);
  void Move_SyncSrvPointTagPlayer(float dirx, float diry, float dirz, float x, float y, float z, bool isStop);
  void Move_SyncSrvNextPoint(float x, float y, float z, float cx, float cy, float cz);
  void Move_UpdateSyncPointTime(float deltaTime);
  void Move_UpdateSyncTagPlayerTime(float deltaTime);
  void Move_UpdateSyncNextPoint(float deltaTime);

  // --- Messages ---

  void Move_SendPos2Server(float x, float y, float z);
  void Move_SendPos2Server(const std::vector<Vector3>& posList);
  void Move_SendCurPos2Server();
  void Move_SendCurDirAndPos2Server(bool isStop);
  void Move_SendCurDirAndPos2ServerImmediate(bool syncDir);
  void Move_SendCurDirAndPos2ServerImmediateEX(bool syncDir);
  void Move_SendNextPathPoint2Server();
  void Move_SendNextPathPoint2ServerOtherEntity();
  void Move_SendPos2ServerOtherEntity(const std::vector<Vector3>& posList);
  void Move_SendDirction2Server();
  void Jump_SendCurDir2Server(Vector3 dir);
  void Move_UpdateSyncToServer(float deltaTime, bool force, bool isStop);
  void Move_UpdateSyncToServerOtherEntity(float deltaTime);

  // --- Following ---

  void MoveFollow_SetTarget(int id, float speed, float followMoveDelay, float followMoveMixDis,
                            float followMoveMaxDis);
  void MoveFollow_Stop();
  void MoveFollow_RestStartTime();
  void MoveFollow_Reset();
  void MoveFollow_Release();
  void MoveFollow_RayHitWallEvent();
  void MoveFollow_Update(float deltaTime);
  bool CheckNextPosHightFall(Vector3) const { return false; }
  bool CheckNextPosCrashWall(Vector3 nextPos) const;
  Vector3 MoveFollow_CrashWall(Vector3 start, Vector3 dir, float maxDistance) const;
  bool CheckNextPosHeight(Vector3 nextPos);
  float Move_GetFloorHeight(Vector3 checkPos);
  void MoveFollowTarget2D(GMEntity* targetEntity, float followOffset);
  void Move_followIdle2D(float x, float y, GMEntity* targetEntity, float innerDiameter,
                         float externalDiameter);
  void SetCurMoveState(MoveState state, MoveMode moveMode);
  static float GetRadom(float min, float Max);
  static Vector2 RandomDir();
  Vector2 SetInnerPos(Vector2 curPos, Vector2 centerPos);
  void Move_updateFollowTarget2D(float deltaTime);
  void Move_updateFollowTarget2D_LateUpdate(float deltaTime);
  void Move_2D_Release();

  // --- Swimming and flying ---

  void Check3DEnvState();
  void State_OnChange(StateType state, StateType lastState);
  void UpdateStateType() { State_OnChange(m_Envstate, m_LastState); }
  void State_Init();
  void Estate_Release();
  // The environment keeps no per-frame state of its own; the scripts drive the checks.
  void State_Update(float /*deltaTime*/) {}
  void Move_UpdateVHZ(float deltaTime);
  Vector3 ConverstDirectionZ(float h, float v, float z) const;

  // --- Fields of the modes ---

 private:
  // What the move step of a point-driven mode reads lies first, in the object's first two cache lines:
  // the entity, the queue with its first points inline, the start, the notification levels and the
  // send schedule. A frame over thousands of walkers so reads two lines of each, not five and a list.
  GMEntity& m_Entity;

 public:
  /// Item 0 is the next point; a longer queue than c_InlinePoints moves to the heap and stays there.
  static constexpr uint32_t c_InlinePoints = 4;
  SmallVector<Vector3, c_InlinePoints> m_Move_SyncPosList;
  float m_Move_StartTime = 0;
  Vector3 m_Move_StartPos, m_Move_TargetPos;
  bool m_Move_UseGroundNormal = false;
  bool hostCtrlAnim = false;
  bool pauseMove = false;
  int movecallLevel = 0;
  float m_pauseTime = 0;
  float curFaceDirMoveTime = 0;
  float moveSendInterval = 0;
  float moveSendPathInterval = 0;
  float m_Move_LastSendTime = 0;

  Vector3 m_Move_CurrentPos;
  Vector3 m_Move_Diraction;
  Vector3 m_Move_Temp_Vector3{1, 0, 1};
  Vector3 m_Move_FaceDir;
  Vector3 m_JoysticCurrentValue, m_JoystickLastValue;
  Handle<Camera> m_joystickCamera;
  float m_heightLimit = 0;

  bool isfindFail = false;
  std::unique_ptr<NavMeshPath> m_Move_Navpath;
  Vector3 m_Move_Find_Temp_Vector3;
  bool is3DGround = false;
  bool isOpenCircle = false;
  float lenCircle = 15;
  bool m_isCircleing = false;
  Vector3 m_circlePos1, m_circlePos2, m_circleCenter;
  float m_circleRadius = 0, m_Angle = 0;
  float m_Move_StartCirCleTime = 0;
  int dirsCount = 0;
  std::vector<Vector3> move_3D_PosList, move_3D_dirsList, move_2D_PosList;
  Vector3 move_2d_dir;
  Callback<void()> m_actionLua;
  Callback<void(int)> m_callLua2DMove;

  float m_joystickMoveSyncMinDistance = 5;

  int m_FollowEntityId = -1;
  float m_MoveFollow_Speed = 0;
  float m_Follow_SpeedScale = 0;
  float m_FollowMoveCurrentTime = 0;
  float m_FollowMoveMixDis = 5, m_FollowMoveMaxDis = 40;
  Vector3 m_FollowMoveOffset{0, 0, -3};
  bool m_FollowUseFloorHeight = true;
  float m_FollowMovePauseTime = 0;
  bool is_pauseFollow = false;
  bool is_followCircleHero = false;
  Vector3 GoPos;
  float m_followMoveStartTime = 0;
  bool isLerping = false;
  int m_taget2DMoveEntityId = 0;
  MoveState m_moveState = MoveState::NONE;
  float followOffset = 0;
  int m_followIndex = 0;
  int m_curfollowIndex = 0;
  float m_innerDiameter = 0, m_externalDiameter = 2;
  Vector3 m_randomNextPoint;
  Vector3 m_idleCenterPos;
  Vector2 m_dir;
  bool isCollision_2DMove = false;
  float MoveCollisionRadius_2DMove = 0;
  float m_FollowSafeDis = -1;
  float m_FollowStopRotateDis = 1.3f;
  float m_Follow_wallJumMinDistance = 4;
  bool is_guaiwan = false;
  LuaValue m_Matrix4x4;
  Vector3 MoveOffset2;
  Callback<void(bool)> m_FollowRayHitWall;

  StateType m_Envstate = StateType::NORMAL;
  StateType m_LastState = StateType::NORMAL;
  bool isCheckWater = false, isCheckFly = false, isCheck3D = false;
  bool flyGoDown = false, moveMoveingUD = false, move_Special = false;
  Vector3 m_Move_AxisY_Vector3{1, 1, 1};
  bool isMinFly = false, isCanDiving = false;
  float CDs = 0;

 private:
  float m_LastReportTime = 0;

  Transform* Root() const;
  Vector3 LocalPosition() const;
  float LocalYaw() const;
  /// Starts a movement that is not running yet.
  void EnsureStarted();
  /// With no steering direction: ends a running joystick movement, turning to the heading it
  /// stopped at, and answers true; with one, answers false.
  bool StopWhenStill(float deltaTime);
  /// Ends a running movement.
  void EndIfMoving();
  void FloorWarning(Vector3 point) const;
  /// True when every coordinate the server sent is finite; otherwise logs the drop and answers false.
  bool IsFiniteServerPoint(const char* call, std::initializer_list<float> values) const;
  /// The rotation with its up axis on the ground normal and its heading kept, when that is asked for.
  Quaternion Tilted(Quaternion look) const;
  Handle<Transform> JoystickCamera() const;
  void Face(Vector3 horizontalMove);
  void SendTagged(float marker, float markerY, Vector3 vector, bool entityMove);
  void ZeroWarning(const char* text) const;
  const char* ModeName() const;
};

}  // namespace waystone
