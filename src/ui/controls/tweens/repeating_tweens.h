#pragma once

#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"
#include "ui/controls/tweens/start_end_tweens.h"

namespace waystone {

// Components that repeat a motion of their object by themselves.

/// Breathes the alpha of the canvas group on its object: it starts high, waits `delay`, fades down over
/// `speed` seconds, waits, fades up, and so on. It steps in its update.
class XAlphaBreath final : public Component {
 public:
  /// x low, y high.
  Vector2 alphaTween{1, 1};
  /// Seconds a half breath.
  float speed = 1;
  /// The pause at each end.
  float delay = 0;
  bool interactable = false;
  bool blocksRaycasts = false;
  bool ignoreParentGroups = true;
  float coutAlpha = 1;
  bool isforward = false;
  float timeintal = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;

  Handle<CanvasGroup> m_Group;
};

/// A wave that hops over its children one after another, and starts again after a pause, until
/// stopped. Nothing starts it but a screen.
class XAutoTween final : public Component {
 public:
  void getTweenTrans();
  void PlayAutoAnim();
  /// Ends the hops and the pending restart, and starts nothing.
  void StopPlay();

  /// Not used.
  float minPercentage = 0.5f;
  /// The height of a hop.
  float maxPercentage = 0.65f;
  /// Seconds up.
  float duration = 0.24f;
  /// Between the children's hops.
  float delayduration = 0.22f;
  float callLerp = 0;
  float callduration = 0;
  TweenPtr callTween;
  std::vector<Handle<Transform>> tweenTranss;

 private:
  void OnDestroy() override { StopPlay(); }

  void OnWaveEnd();

  bool m_Collected = false;
  bool m_Stopped = false;
};

/// Wobbles its Z angle: by a curve tween, or in its update, wobbling for a while and resting for a while.
class XFlickerTween final : public Component {
 public:
  enum class DealType { Code, Curve };
  enum class MoveStatu { Runing, Wait };

  void Play();
  /// Turns back to 0, then plays again when `replay`.
  void Reset(bool replay);
  void PlayEffct();

  AnimationCurve animCurve = DefaultTweenCurve();
  float m_Angle = 25;
  float m_SpaceTime = 1;
  float m_WaitTime = 1;
  /// Degrees a second.
  float m_Speed = 500;
  DealType m_DealType = DealType::Code;
  bool autoPlay = true;
  Handle<RectTransform> m_transform;
  float t_Spacetime = 0;
  float t_WaitTime = 0;
  MoveStatu m_MoveStatu = MoveStatu::Runing;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AfterReset(bool replay);
};

/// Turns and moves its target back and forth between two poses, a number of cycles or for ever. A cycle
/// is a leg out and a leg back; the rotation legs count them.
class XCyclicRotation final : public Component {
 public:
  Vector3 StartRotation() const { return m_startRotation; }
  Vector3 EndRotation() const { return m_endRotation; }
  Vector3 StartPosition() const { return m_startPosition; }
  Vector3 EndPosition() const { return m_endPosition; }
  // Each starts a new leg at once; the running one goes on.
  void set_StartRotation(Vector3 value);
  void set_EndRotation(Vector3 value);
  void set_StartPosition(Vector3 value);
  void set_EndPosition(Vector3 value);

  Vector3 m_startRotation, m_endRotation, m_startPosition, m_endPosition;
  TweenPtr m_tweenr;
  float m_duration = 1;
  Ease m_ease = Ease::InFlash;
  /// Below 0 for ever, 0 nothing.
  int m_cycleCount = 1;
  int m_recordCount = 0;
  /// Its own transform when unset.
  Handle<Transform> m_rotationTarget;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void RotationLeg(Vector3 from, Vector3 to);
  void PositionLeg(Vector3 from, Vector3 to);
  void Finish();

  bool m_Ending = false;
  bool m_Finished = false;
};

/// Moves an object round a centre on a circle or an ellipse, or swings it over part of an ellipse and
/// back, in its update. Destroying it destroys the moved object.
class XRotationMove final : public Component {
 public:
  enum class motiontype { None = 1, HalfEllipse = 2, Ellipse = 3, Circle = 4 };

  Handle<SceneObject> obj;
  Handle<SceneObject> Point;
  float Circular_R = 0;
  float Ellipse_a = 0;
  float Ellipse_b = 0;
  float speed = 0.05f;
  motiontype motiontype_m = motiontype::None;
  float angle = 0;
  bool isturn = false;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace waystone
