#pragma once

#include "engine/objects/scene_object.h"
#include "scene/motion/curve_motion_utility.h"

namespace waystone {

/// Carries its object from where it is to a target, along a shape of the curve library, and may
/// scale and turn it on the way. Positions are local ones. Disabling it pauses the motion.
class CurveMotion : public Component, public MotionShape {
 public:
  /// In Simulation its owner sets the time and calls SimulationUpdate.
  enum class UpdateMode { Update, Simulation };
  /// Along the line to the target, or on a path of three curves.
  enum class CurveType { Normal, D3 };

  /// An id that the library lacks logs an error and leaves the curves as they were.
  void SetSportData(int curveId);
  /// Starts from the object's position, and places the object at once.
  void Play();
  /// Stops, and drops the curves, the speed, the distance bounds and the turning.
  void Resert();
  /// The time that the distance takes at `m_Speed`; 0 without a speed.
  void ReCalcTime();
  void SimulationUpdate();

  bool isMotioning() const { return m_IsMotioning; }

  // When set, these get the position, and the x, y and z of the quaternion, in place of the transform.
  Callback<void(Vector3)> onPositionSet;
  Callback<void(Vector3)> onRotateSet;

  UpdateMode m_UpdateMode = UpdateMode::Update;
  CurveType m_CurveType = CurveType::Normal;
  float m_CurrentTime = 0;
  float m_TotalTime = 0;
  /// When above 0, Play works out the total time from it.
  float m_Speed = 0;
  Vector3 m_StartPos;
  Vector3 m_TargetPos;
  /// Its world position stands in for `m_TargetPos`.
  Handle<Transform> m_Target;
  /// Applies the rotation curves. Play then puts the target on the start.
  bool m_EnableRotate = false;
  SharedCurve curveRotateX, curveRotateY, curveRotateZ, curveRotateW;
  /// Fits a path to the distance: shrinks all of it, or stretches it forward.
  bool useCurveScale = false;
  bool m_IsBack = false;
  bool m_IsResetPosWhenDisable = false;
  // Unless both are 0, Play refuses a distance outside them. It measures from the stored start.
  float minMotionDistance = 0;
  float maxMotionDistance = 0;
  // For authoring tools.
  int sportId = 0;
  bool drawGizmos = true;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  bool IsDistanceAllowed() const;
  void Step(float deltaTime);
  float progress() const;
  void StepOnPath(float progress);
  Vector3 FitToDistance(Vector3 point) const;
  Quaternion RotationAt(float progress) const;
  void WritePosition(Vector3 position);
  void WriteRotation(const Quaternion& rotation);

  bool m_IsMotioning = false;
};

}  // namespace waystone
