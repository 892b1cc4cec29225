/*
 * Turns stick input, routes, server points and follow targets into steps of an entity, and reports
 * start, step and end to scripts and server. `Move_Update` picks the handler by the entity's
 * `m_Move_MoveMode`; a stick move begins through `EnsureStarted` and ends through `Move_OnEnd`,
 * which puts the mode back to `NONE`. The mode, the moving flag and the target rotation live on
 * `GMEntity`, the rest here, so the two objects must be changed together. While `pauseMove` is set
 * no mode handler runs, only a dash.
 */
#include "world/movement/gm_entity_move.h"

#include <cmath>

#include "core/camera/xcamera.h"
#include "core/logging/call_logged.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/objects/time.h"
#include "engine/objects/transform_storage.h"
#include "engine/physics/character_controller.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/debug/debug_lines.h"
#include "scene/camera/screens/followers.h"
#include "world/entity/gm_entity_define.h"
#include "world/queries/big_world_utility.h"

namespace waystone {
namespace {

// Layers become a bit mask: 8 and 9 give 256 | 512 = 768.
int FloorAndWall() {
  const auto& values = GMEntityDefine::values();
  return (1 << values.floorLayer) | (1 << values.wallLayer);
}

float SignOf(float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

/// Where every entity's movement state lives: in slots side by side, in the order they were made, as
/// transforms do, and as checked as theirs for use after the end. Never destroyed, as an entity may
/// outlive every static.
TransformStorage& MotorStorage() {
  static TransformStorage* const storage =
      new TransformStorage(sizeof(GMEntityMove), TransformStorage::CheckedResting());
  return *storage;
}

// The initialiser matters for its side effect: it registers the maker during static
// initialisation, so the entity side can create this state through the base type.
const bool c_MakerInstalled =
    GMEntityMotor::InstallMaker([](GMEntity& entity) -> std::shared_ptr<GMEntityMotor> {
      // A plain `new` goes through the class's own `operator new` and so into `MotorStorage`;
      // `std::make_shared` would bypass it.
      return std::shared_ptr<GMEntityMove>(new GMEntityMove(entity));
    });

}  // namespace

GMEntityMove::GMEntityMove(GMEntity& entity) : m_Entity(entity) {}
GMEntityMove::~GMEntityMove() = default;

void* GMEntityMove::operator new(size_t size) { return MotorStorage().Take(size); }
void GMEntityMove::operator delete(void* room) { MotorStorage().Give(room); }

// The static cast relies on `m_Move` holding nothing but a `GMEntityMove`.
GMEntityMove& GMEntityMove::Of(GMEntity& entity) {
  if (!entity.m_Move) entity.m_Move = std::shared_ptr<GMEntityMove>(new GMEntityMove(entity));
  return static_cast<GMEntityMove&>(*entity.m_Move);
}

// Unlike `Of`, this never creates the state; null means the entity has none yet.
GMEntityMove* GMEntityMove::Find(const GMEntity& entity) {
  return static_cast<GMEntityMove*>(entity.m_Move.get());
}

// One list for all callers: its contents last only until the next use, so finish with it before
// calling code that may use it too.
std::vector<Vector3>& GMEntityMove::tempList() {
  static std::vector<Vector3> s_List;
  return s_List;
}

void GMEntityMove::ClearStatics() {
  GMEntity::onMoveEvent = nullptr;
  onEnvStateChangeEvent = nullptr;
  onMinFlyHeightEvent = nullptr;
  onCanDivingEvent = nullptr;
}

Transform* GMEntityMove::Root() const { return m_Entity.transform().Get(); }
Vector3 GMEntityMove::LocalPosition() const { return Root() ? Root()->localPosition() : Vector3(); }
float GMEntityMove::LocalYaw() const { return Root() ? Root()->localEulerAngles().y : 0; }

void GMEntityMove::EnsureStarted() {
  if (m_Entity.m_Move_Moveing) return;
  // Set before the notification, so a callback that leads back here does not start the move twice.
  m_Entity.m_Move_Moveing = true;
  Move_OnStart();
}

// True means there is nothing to move this frame. The first still frame also ends the move and
// aims the rotation at the bare yaw, dropping any tilt.
bool GMEntityMove::StopWhenStill(float deltaTime) {
  if (m_Move_Diraction != Vector3::zero) return false;
  if (m_Entity.m_Move_Moveing) {
    m_Entity.m_Move_Moveing = false;
    Move_OnEnd(true);
    m_Entity.m_Move_TargetQuaternion = Quaternion::Euler(0, LocalYaw(), 0);
    m_Entity.Move_UpdateRotation(deltaTime);
  }
  return true;
}

void GMEntityMove::EndIfMoving() {
  if (!m_Entity.m_Move_Moveing) return;
  m_Entity.m_Move_Moveing = false;
  Move_OnEnd(true);
}

void GMEntityMove::FloorWarning(Vector3 point) const {
  const auto object = m_Entity.sceneObject();
  Log::Warning(Format("GMEntity.Move_UpdateSyncPointTime:: {0} 目标位置没有逻辑地表 {1}",
                      object ? object->name() : std::string(), point.ToString()));
}

Quaternion GMEntityMove::Tilted(Quaternion look) const {
  if (!m_Move_UseGroundNormal) return look;
  const Vector3 n = m_Entity.m_Move_GroundNormal;
  // Projects the look's forward onto the ground plane. On flat ground, normal (0, 1, 0), forward
  // (0, 0, 1) stays as it is; a zero normal, or a look along the normal, gives zero and keeps the
  // look.
  const Vector3 t = Cross(n, Cross(look * Vector3::forward, n));
  return t == Vector3::zero ? look : Quaternion::LookRotation(t, n);
}

void GMEntityMove::Face(Vector3 move) {
  move.y = 0;
  const Vector3 direction = move.normalized();
  m_Entity.m_Move_TargetDiraction = direction;
  if (direction != Vector3::zero) m_Entity.m_Move_TargetQuaternion = Quaternion::LookRotation(direction);
}

// --- Joystick ---

void GMEntityMove::Joystick_Update(float /*deltaTime*/) {
  if (!m_Entity.joystickEnabled) return;
  float h = VirtualInput::GetAxis("Horizontal");
  float v = VirtualInput::GetAxis("Vertical");
  const float z = VirtualInput::GetAxis("VectorZ");
  // The engine's axis counts only where the virtual one reads 0, and then as full tilt: 0.2
  // becomes 1.
  if (h == 0) h = SignOf(Input::GetAxis("Horizontal"));
  if (v == 0) v = SignOf(Input::GetAxis("Vertical"));
  m_JoysticCurrentValue = {h, v, z};
  // Skips only from the second zero reading on. The first one after a release must get through, as
  // it is what stops the move.
  if (h == 0 && v == 0 && z == 0 && m_JoystickLastValue == Vector3::zero) {
    m_JoystickLastValue = m_JoysticCurrentValue;
    return;
  }
  // The copy keeps the callback alive while it runs, even if it replaces the event. A refusal
  // passes zeros, so a stick move under way stops.
  if (const auto gate = m_Entity.onJoystickEvent) {
    bool allowed = true;
    CallLogged([&] { allowed = gate(h, v); });
    allowed ? Move_HV(h, v) : Move_HV(0, 0);
  } else {
    Move_HV(h, v);
  }
  m_JoystickLastValue = m_JoysticCurrentValue;
}

// Later choices win: main camera, then the circle camera for its hero, then the camera set by a
// script.
Handle<Transform> GMEntityMove::JoystickCamera() const {
  Handle<Transform> camera = XCamera::mainCameraTransform();
  if (m_Entity.IsCircleHero()) {
    if (const Handle<Camera> circle = CircleCamera::GetCaemra()) camera = &circle->transform();
  }
  if (m_joystickCamera) camera = &m_joystickCamera->transform();
  return camera;
}

Vector3 GMEntityMove::ConverstDirection(float h, float v) const {
  Vector2 d{h, v};
  // A diagonal (1, 1) shrinks to about (0.71, 0.71), so it is no faster than a straight push;
  // smaller tilts keep their size.
  if (d.magnitude() > 1) d = d.normalized();
  if (d == Vector2::zero) return Vector3::zero;
  const Handle<Transform> camera = JoystickCamera();
  if (!camera) return Vector3{d.x, 0, d.y};
  return d.x * camera->right() + d.y * Scale(camera->up(), m_Move_Temp_Vector3).normalized();
}

void GMEntityMove::Move_HV(float h, float v) {
  // A resting stick must not cancel a route; a real push does, by switching the mode to `HV`.
  if (h == 0 && v == 0 && m_Entity.m_Move_MoveMode == MoveMode::PATH) return;
  m_Entity.m_Move_MoveMode = MoveMode::HV;
  m_Move_Diraction = ConverstDirection(h, v);
}

Vector3 GMEntityMove::Joystick_GetDirction() {
  if (m_JoysticCurrentValue.magnitude() > 1) m_JoysticCurrentValue = m_JoysticCurrentValue.normalized();
  const Handle<Transform> camera = XCamera::mainCameraTransform();
  if (!camera) return Vector3::zero;
  return m_JoysticCurrentValue.x * camera->right() +
         m_JoysticCurrentValue.y * Scale(camera->forward(), m_Move_Temp_Vector3).normalized();
}

Vector3 GMEntityMove::GetVector(int type) {
  Transform* root = Root();
  switch (type) {
    case 1:
      return root ? root->forward() : Vector3::zero;
    case 2:
      return root ? root->right() : Vector3::zero;
    case 3:
      return root ? root->up() : Vector3::zero;
    case 4:
      return Joystick_GetDirction();
    default:
      return Vector3::zero;
  }
}

Vector3 GMEntityMove::GetAnglePosition(float angle, float distance) const {
  Transform* root = Root();
  if (!root) return Vector3::zero;
  // The angle counts from the entity's facing: facing +z, 90 degrees and distance 2 give a point 2
  // along +x.
  return root->localPosition() + (Quaternion::Euler(0, angle, 0) * root->forward()) * distance;
}

// --- The move step ---

void GMEntityMove::Move_SetMoveMode(int index) { m_Entity.m_Move_MoveMode = static_cast<MoveMode>(index); }

void GMEntityMove::Move_Update(float deltaTime) {
  const MoveMode mode = m_Entity.m_Move_MoveMode;
  if (mode == MoveMode::SPECIAL_ATTACHTARGET) return;
  // Following has its own update, and skips the server sync and the turn below.
  if (mode == MoveMode::FOLOOW_TARGET) {
    MoveFollow_Update(deltaTime);
    return;
  }
  Move_UpdateFuncs(deltaTime);
  Move_UpdateSyncToServer(deltaTime, false, false);
  // The mode is read again because the handler may just have ended the move; the entity then goes
  // on turning to its last direction.
  if (m_Entity.m_Move_MoveMode == MoveMode::NONE && m_Entity.m_Move_TargetDiraction != Vector3::zero)
    m_Entity.Move_UpdateRotation(deltaTime);
}

void GMEntityMove::Move_LateUpdate(float deltaTime) {
  if (m_Entity.m_Move_MoveMode == MoveMode::FOLLOW_TARGET_2D) Move_updateFollowTarget2D_LateUpdate(deltaTime);
}

void GMEntityMove::Move_UpdateFuncs(float deltaTime) {
  if (pauseMove) {
    // This clock measures the dash; the first frame without a pause sets it back to 0.
    m_pauseTime += deltaTime;
    if (curFaceDirMoveTime != 0) {
      m_Move_SyncPosList.clear();
      Move_UpdateFaceDir(deltaTime);
    }
    return;
  }
  switch (m_Entity.m_Move_MoveMode) {
    case MoveMode::HV:
      Move_UpdateVH(deltaTime);
      break;
    case MoveMode::PATH:
      Move_UpdatePathPoint(deltaTime);
      break;
    case MoveMode::FIND_3D:
      Move_UpdatePath3D(deltaTime);
      break;
    case MoveMode::FIND_2D:
      Move_UpdatePath2D(deltaTime);
      break;
    case MoveMode::SYNC_POINT:
      Move_UpdateSyncPointTime(deltaTime);
      break;
    case MoveMode::SYNC_TAGPLAYER:
      Move_UpdateSyncTagPlayerTime(deltaTime);
      break;
    case MoveMode::SYNC_NEXTPATH:
      Move_UpdateSyncNextPoint(deltaTime);
      break;
    case MoveMode::FOLLOW_TARGET_2D:
      Move_updateFollowTarget2D(deltaTime);
      break;
    default:
      break;
  }
  m_pauseTime = 0;
}

void GMEntityMove::Move_UpdateVH(float deltaTime) {
  Transform* root = Root();
  m_Entity.Move_UpdateRotation(deltaTime);
  if (!root) return;
  if (StopWhenStill(deltaTime)) return;
  EnsureStarted();
  const Vector3 step = m_Move_Diraction * deltaTime * m_Entity.moveSpeed;
  const Vector3 current = root->localPosition();
  const Vector3 next = current + step;
  float ground = 0;
  if (BigWorldUtility::GetCustomHeightEx(next.x, current.y, next.z, ground, m_Entity.m_Move_GroundNormal,
                                         FloorAndWall())) {
    // Below the height limit the entity snaps to the ground: ground 12 and height 10 give +2.
    // Otherwise the step's own height is used. Without ground it stays in place but still turns.
    const float dy = m_heightLimit > ground ? ground - current.y : step.y;
    if (const auto controller = m_Entity.moveCharacterController()) controller->Move({step.x, dy, step.z});
  }
  m_Entity.m_Move_TargetDiraction = step;
  m_Entity.m_Move_TargetQuaternion = m_Entity.m_Move_Moveing && step != Vector3::zero
                                         ? Quaternion::LookRotation(step)
                                         : Quaternion::Euler(0, LocalYaw(), 0);
  Move_OnUpdate();
}

void GMEntityMove::Move_RotationGroundNormal() {
  m_Entity.m_Move_TargetQuaternion = Tilted(m_Entity.m_Move_TargetQuaternion);
}

void GMEntityMove::set_useGroundNormal(bool value) {
  if (value == m_Move_UseGroundNormal) return;
  m_Move_UseGroundNormal = value;
  Transform* root = Root();
  if (!root) return;
  const Quaternion current = root->localRotation();
  m_Entity.m_Move_TargetQuaternion = current;
  Quaternion result = Quaternion::Euler(0, LocalYaw(), 0);
  if (value) {
    Vector3& n = m_Entity.m_Move_GroundNormal;
    // A zero normal means none has been sampled yet; `n` is a reference, so the look-up fills the
    // entity's own normal.
    if (n == Vector3::zero) {
      const Vector3 p = root->localPosition();
      float height = 0;
      BigWorldUtility::GetFloorHeightEx(p.x, p.y, p.z, height, n);
    }
    const Vector3 t = Cross(n, Cross(current * Vector3::forward, n));
    result = t == Vector3::zero ? current : Quaternion::LookRotation(t, n);
  }
  m_Entity.m_Move_TargetQuaternion = result;
  // Applied at once, not turned towards over several frames.
  root->set_localRotation(result);
}

// --- Notifications ---

void GMEntityMove::Move_OnStart() {
  // Either the entity plays its own animation or the script is told, not both. Event 1 is a start,
  // 2 a step, 0 an end.
  if (hostCtrlAnim) {
    m_Entity.Anim_PlayRun(1);
  } else {
    Move_CallEvent(1);
  }
  Move_UpdateSyncToServer(0, true, false);
}

void GMEntityMove::Move_OnUpdate() {
  if (hostCtrlAnim) m_Entity.Anim_PlayRun(1);
  // Level 2 adds an event per step, level 1 reports just start and end, and level 0 silences them
  // all.
  if (movecallLevel == 2) Move_CallEvent(2);
}

void GMEntityMove::Move_OnEnd(bool /*isFinish*/) {
  if (hostCtrlAnim) {
    m_Entity.Anim_PlayStand(1);
  } else {
    Move_CallEvent(0);
  }
  Move_UpdateSyncToServer(0, true, true);
  // Cleared last, so the notification and the final sync still run under the mode that ended.
  m_Entity.m_Move_MoveMode = MoveMode::NONE;
}

void GMEntityMove::Move_CallEvent(int type) const {
  const auto event = GMEntity::onMoveEvent;
  if (!event || movecallLevel == 0) return;
  CallLogged([&] { event(m_Entity.entityId(), type); });
}

// --- Stop, pause and dash ---

void GMEntityMove::Move_Stop() {
  m_Entity.Move_StopRotaction();
  m_Move_Diraction = Vector3::zero;
  m_Move_SyncPosList.clear();
  EndIfMoving();
}

// Pausing ends a move under way, mode included; recovering only lifts the flag, so that move does
// not resume by itself.
void GMEntityMove::Move_Pause(bool recover) {
  if (recover) {
    pauseMove = false;
    return;
  }
  pauseMove = true;
  EndIfMoving();
}

void GMEntityMove::Move_faceDirMove(Vector3 dir, float time) {
  m_Move_FaceDir = dir;
  curFaceDirMoveTime = time;
  m_Entity.m_Move_Moveing = true;
  // The pause keeps the mode handlers off while `Move_UpdateFuncs` drives the dash.
  pauseMove = true;
  Move_OnStart();
}

void GMEntityMove::Move_UpdateFaceDir(float deltaTime) {
  Transform* root = Root();
  if (!root) return;
  // Seconds left. The dash runs at five times `moveSpeed` and slows over its last second: of 2
  // seconds, 1.6 gone leaves 0.4, so twice `moveSpeed`.
  const float r = curFaceDirMoveTime - m_pauseTime;
  const Vector3 step =
      m_Move_FaceDir.normalized() * (deltaTime * Clamp(r, 0.0f, 1.0f)) * m_Entity.moveSpeed * 5;
  const Vector3 next = root->localPosition() + step;
  float ground = 0;
  Vector3 normal;
  if (!BigWorldUtility::GetCustomHeightEx(next.x, next.y, next.z, ground, normal, FloorAndWall())) return;
  if (r > 0) {
    root->set_localPosition(next);
    const Vector3 direction = step.normalized();
    m_Entity.m_Move_TargetDiraction = direction;
    if (direction != Vector3::zero) m_Entity.m_Move_TargetQuaternion = Quaternion::LookRotation(direction);
    Move_OnUpdate();
  } else {
    pauseMove = false;
    curFaceDirMoveTime = 0;
  }
}

// --- Release and drawing ---

void GMEntityMove::Move_Release() {
  isfindFail = false;
  movecallLevel = 0;
  // Comes before the normal is cleared and, if tilting was on, sets the transform upright again.
  set_useGroundNormal(false);
  m_Move_UseGroundNormal = false;
  // Cleared directly rather than through `EndIfMoving`, so a release sends no end event and no
  // sync.
  m_Entity.m_Move_Moveing = false;
  m_Entity.m_Move_MoveMode = MoveMode::NONE;
  m_Move_SyncPosList.clear();
  m_Move_StartTime = 0;
  m_Move_StartPos = m_Move_TargetPos = m_Move_CurrentPos = Vector3::zero;
  m_Entity.m_Move_GroundNormal = Vector3::zero;
  m_Move_Diraction = m_Entity.m_Move_TargetDiraction = Vector3::zero;
  moveSendInterval = moveSendPathInterval = 0;
  if (m_Move_Navpath) m_Move_Navpath->ClearCorners();
  // Pause, dash and the stick's readings stay as they were: the scripts that take an entity from
  // the pool set what they need.
  Move_2D_Release();
}

void GMEntityMove::Move_OnDrawGizmos() const {
  for (size_t i = 1; i < m_Move_SyncPosList.size(); ++i) {
    // Copies, so that dropping the points to the floor leaves the route itself unchanged. The
    // small lift keeps the lines above the ground.
    Vector3 a = m_Move_SyncPosList[i - 1];
    Vector3 b = m_Move_SyncPosList[i];
    BigWorldUtility::GetFloorHeight(a.x, a.y, a.z, a.y);
    BigWorldUtility::GetFloorHeight(b.x, b.y, b.z, b.y);
    a.y += 0.03f;
    b.y += 0.03f;
    DebugLines::DrawLine(a, b, Color::green);
    DebugLines::DrawWireSphere(b, 0.3f, Color::green);
  }
}

}  // namespace waystone
