#pragma once

#include <string>

#include "engine/base/animation_curve.h"
#include "engine/base/slot_map.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

/// The third-person camera. It sits on the root of a rig, which follows the target and carries the
/// yaw; the child "Pivot" carries the pitch, and "Pivot/Camera" stands straight behind that.
///
/// Input changes the wanted state, `m_RotateAngles`, at once. Late in each frame the rig moves
/// toward that state. Without a target it stands still. Angles are in degrees.
class MMOCamera final : public Component {
 public:
  /// The bits of `m_ControlType`.
  enum class Control { Horizontal = 1, Vertical = 2, Zoom = 4 };

  static MMOCamera& CreateCamera();
  /// Finds the parts of the rig and takes the wanted distance as the present one. It runs on waking.
  void SetUp();

  Handle<Transform> Target() const { return m_Target; }
  /// Also ends a lock, and turns the rig as the target is turned.
  void set_Target(Handle<Transform> target);
  /// The next turn goes at a steady rate instead of easing. It switches itself off on arrival.
  bool IsUniformVelocity() const { return m_isUniformVelocity; }
  void set_IsUniformVelocity(bool isUniform);
  float currentDist() const { return m_CurrentDist; }
  Handle<Camera> mcamera() const { return m_camera; }

  /// Adds to yaw, pitch and distance, as far as `m_ControlType` and the limits allow.
  void SimpleControll(float x, float y, float z);
  void SimpleControll(Vector3 v) { SimpleControll(v.x, v.y, v.z); }
  void SimpleControllZ(float z) { SimpleControll(0, 0, z); }
  // Mind the two orders.
  void SetControllValues(float yaw, float pitch, float distance);
  void SetControllValuesImmediately(float pitch, float yaw, float distance);

  void SetPivot(float x, float y, float z, bool isTween, float during);
  /// Blends from where the rig is into following, over `time`. Without a curve the last one serves.
  void SetTweenFollow(float time, const AnimationCurve* curve);
  void SetFollowSmooth(float targetSmooth, float smoothSpeed, bool isLerp);
  void ControllFieldOfView(float fieldOfView, float speed, bool isLerp);
  /// Stops following, so that something else can move the rig, until `m_SimulateCurveMotion` is cleared.
  void StartCurveMove(int curveId, float moveTime);
  /// There are no special tracks: it only waits a moment.
  void SetCameraSpecialTrack();

  /// One frame of the camera.
  void UpdateFunc(float deltaTime, float time);
  /// Hides the local player while the camera is inside it.
  void UpdatePlayerFade();

  /// When cleared, its owner calls UpdateFunc.
  bool internalCallUpdate = true;
  /// The wanted pitch, yaw and distance.
  Vector3 m_RotateAngles;
  int m_ControlType = 7;
  /// The share of a turn that is made in a second. At 0 turns are made at once, except after input.
  float m_TurnSmoothing = 5;
  // Of a steady turn: the rig's and the pivot's.
  float progress = 0;
  float xProgress = 0;
  // The limits of pitch and yaw. In tail-follow the latter bound the angle at which input is taken.
  float m_ZoomRotateXMin = -5;
  float m_ZoomRotateXMax = 73;
  float m_ZoomRotateYMin = -360;
  float m_ZoomRotateYMax = 360;

  // Distance.
  bool MoveCamera = true;
  float m_ZoomRangeMin = 1;
  float m_ZoomRangeMax = 10;
  /// Added to the wanted distance and, when positive, to its upper limit.
  float m_ZoomAddValue = 0;
  float m_ZoomTime = 0.5f;
  /// Pulls in as the pitch falls from `m_XAngleZoomValue` to 0.
  bool m_EnabledAngleZoom = false;
  float m_XAngleZoomValue = 25;

  // Following.
  /// Follows the target's local position.
  bool m_LocalPosition = false;
  /// How far ahead of the target the followed point lies, and that as the last frame's vector.
  float m_AutoOptimizeAttackTargetZ = 0;
  Vector3 offsetZ;
  /// 0 snaps to the target. Each frame brings it to `m_TargetFollowSmooth`, gradually when adjusting.
  float m_FollowSmooth = 0;
  float m_TargetFollowSmooth = 0;
  bool m_FollowSmoothAdjust = false;
  float m_FollowSmoothAdjuestSpeed = 3;
  bool m_SimulateCurveMotion = false;
  int m_SimulateCurveId = 0;
  float m_SimulateCurveTime = 0;
  /// The rig's local position when the last curve move began.
  Vector3 m_DefaultCurvePos;

  // Tail-follow: swinging behind a running target.
  bool m_TailFollow = false;
  float m_DelayTime = 1.5f;
  /// An aligned camera lets the target turn this far before it swings again.
  float m_TailFollowAnglesOffest = 60;
  /// A swing ends within `Back` of the target's heading, or `BackTwo` if it began beyond `OffestTwo`.
  float m_TailFollowAnglesBack = 20;
  float m_TailFollowAnglesOffestTwo = 90;
  float m_TailFollowAnglesBackTwo = 1;
  /// How far the rig must move in a frame for the target to count as running.
  float m_TailFollowEnabledDistance = 0.02f;
  /// Degrees a second.
  float m_TailFollowRotateSpeed = 0.1f;
  /// Seconds for which the angles are held, and those of them that have passed.
  float isLockCamera = 0;
  float lockTimer = 0;
  Vector3 forwardTarget;
  /// The angle between rig and target when the swing began.
  float tempAnglesOffset = 0;

  // The attack target: turning toward it, and keeping it in view.
  Handle<Transform> m_AttackTarget;
  bool m_AutoLookAttackTarget = false;
  float m_AttackToTargetDis = 5;
  float m_AttackToTargetSpeed = 6;
  bool m_AutoOptimizeAttackTargetView = false;
  Vector3 m_AutoOptimizeAttackTargetPosition{0, 1, 0};
  float m_AutoOptimizeZoomFactor = 0.4f;

  /// Switches on the additions to the distance and the obstacle check, which only records what it meets.
  bool m_WallCollisionEnable = true;
  float m_SphereCastRadius = 2.58f;
  std::string m_IgnoreTag = "Player";
  SlotMap<int, Handle<SceneObject>> m_activeObjects;

  // The field of view moves toward its target while adjusting.
  bool m_FieldOfViewAdjuest = false;
  float m_FieldOfViewToAdjuest = 60;
  float m_AdjuestSpeed = 3;

  // Kept for the scripts.
  float m_TailFollowSpeed = 0.2f;
  float m_WallCollisionTime = 1;
  float m_WallCollisionReturnTime = 2;

 private:
  void OnWake() override { SetUp(); }
  void OnLateUpdate() override;

  /// Logs an error, once, when a part is missing.
  bool CheckRig();
  bool Accepts(Control control) const { return (m_ControlType & static_cast<int>(control)) != 0; }
  void AddPitch(float degrees);
  void AddYaw(float degrees);
  void AddDistance(float distance);
  void SetWantedPitch(float pitch);

  // mmo_camera_following.cpp
  void FollowTarget(float deltaTime);
  /// Whether it turned the yaw.
  bool FollowTail(float deltaTime);
  bool SwingBehindTarget(float deltaTime);
  float YawTowardTail(float step) const;
  void ClearTailState();

  // mmo_camera_turning.cpp
  void Turn(float deltaTime);
  void TurnSmoothly(bool isLookTurn, float deltaTime);
  void TurnRig(const Quaternion& goal, bool isLookTurn, float deltaTime);
  bool hasAttackTarget() const { return m_AttackTarget && m_AttackTarget->sceneObject().activeSelf(); }
  /// Whether it turned the yaw.
  bool LookAtAttackTarget();
  float FramingPitch();

  // mmo_camera_distance.cpp
  void ChooseDistance();
  void RecordObstacles();
  void RecordObstacle(SceneObject& obstacle);
  void MoveToDistance(float deltaTime);

  Handle<Transform> m_Target;
  Handle<Transform> m_Pivot;
  Handle<Transform> m_CamTransform;
  Handle<Camera> m_camera;
  bool m_HasReportedRig = false;
  bool m_PlayerHideState = false;

  /// Input has asked for a smooth turn, which has yet to arrive.
  bool turnSmoothing = false;
  bool m_isUniformVelocity = false;
  // Where a steady turn began.
  std::optional<Quaternion> lastUniformVelocityQuaternion;
  std::optional<Quaternion> lastUniformVelocityXQuaternion;
  /// Still turning toward the attack target.
  bool isToPlayer = false;
  bool m_IsAutoOptimizeAttackViewing = false;

  // The distance that input chose, that with the additions, and that at which the camera stands.
  float m_OriginalDist = 0;
  float m_TargetDist = 0;
  float m_CurrentDist = 0;
  float currentVelocity = 0;
  std::optional<float> m_XAngleZoomBeginValue;
  int _SceneObjectIdx = 0;

  AnimationCurve m_TweenFollowCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  struct {
    float duration = 0;
    float elapsed = 0;
  } m_TweenFollowParameter;
  Vector3 m_TweenStartPos;

  float delayTimer = 0;
  bool isResetingTailing = false;
  /// Aligned behind the target.
  bool m_isZeroRotate = false;
  /// The yaw that the swing heads for.
  float targetAngel = 0;
  Vector3 lastTailPos;
  Vector3 m_LockRotateAngles;
};

}  // namespace waystone
