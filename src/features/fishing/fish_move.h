#pragma once

#include <optional>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Moves and turns a fish: straight to a point in a given time, or along a Catmull-Rom path sampled
/// from control points, turning toward its heading over `duration` seconds. Main thread only.
class FishMove final : public Component {
 public:
  enum class State { None, Moving };
  enum class MoveType { Normal, Curve };

  static inline int FishVer = 10000;

  /// A time of 0 or less arrives at the next step.
  void MoveToInTime(float x, float y, float z, float time);
  /// Replaces the control points and the sample count, and resamples the path. Nil points give none.
  void SetCurveControllPoints(std::optional<std::vector<Vector3>> points, int num);
  /// Over the path sampled last; ignored without control points.
  void MoveByCurve(float time);
  void SetMoveCurve(AnimationCurve curve) { animationCurve = std::move(curve); }
  /// The path through `controlPoints`, `segmentsPerCurve` samples and the last point.
  std::vector<Vector3> GetBezierPoints() const;

  // Test aids: four preview cubes, their positions on the log, and a swim along them.
  void CreateText();
  void PrintCtrPoints() const;
  void Test();

  float baseMoveSpeed = 2;
  float moveSpeed = 2;
  Vector3 targetPoint;
  Vector3 _dir;
  float duration = 0.5f;
  float lerpT = 0;
  Quaternion targetRotation;
  State moveState = State::None;
  MoveType moveType = MoveType::Normal;
  float moveDuration = 0;
  float moveT = 0;
  Callback<void()> onCurMoveComplete;
  std::vector<Vector3> bezierPoints;
  int currentBezierIndex = 0;
  std::vector<Vector3> controlPoints;
  int segmentsPerCurve = 10;
  AnimationCurve animationCurve;
  bool gizmos_showCurveLine = false;
  std::vector<Handle<Transform>> gizmos_trans;
  Handle<Transform> target_test;
  float move_time_test = 0;

 private:
  void OnUpdate() override;

  /// While the preview is on, the preview transforms become the control points and the path through
  /// their samples is drawn in green.
  void DrawPreview();

  void StepAlongPath();
  void StepStraight();
  void Turn();
  void EndPath();
  void LookAlong(Vector3 direction);
  static float SpeedFor(float length, float time);
};

}  // namespace waystone
