/*
 * Moves, scales and turns an object by evaluating curves at a progress derived from the current
 * and the total time. Play fixes the start and the duration and places the object. After that
 * OnUpdate adds the frame's time, or an owner sets the time and calls SimulationUpdate, and both
 * end in Step, which writes the position, then the rotation, and last decides whether the motion
 * is over.
 */
#include "scene/motion/curve_motion.h"

#include "engine/objects/time.h"

namespace waystone {

void CurveMotion::SetSportData(int curveId) {
  const auto curves = CurveMotionUlitity::FindCurves(curveId);
  if (!curves) return;
  ShareCurvesOf(*curves);
  curveRotateX = curves->curveRotateX;
  curveRotateY = curves->curveRotateY;
  curveRotateZ = curves->curveRotateZ;
  curveRotateW = curves->curveRotateW;
}

void CurveMotion::Play() {
  if (!IsDistanceAllowed()) return;
  m_CurrentTime = 0;
  m_IsMotioning = true;
  m_StartPos = transform().localPosition();
  if (m_EnableRotate) m_TargetPos = m_StartPos;
  // Comes after both ends are set, since the time is worked out from them: a distance of 10 at
  // speed 5 gives 2.
  if (m_Speed > 0) ReCalcTime();
  Step(0);
}

bool CurveMotion::IsDistanceAllowed() const {
  if (minMotionDistance == 0 && maxMotionDistance == 0) return true;
  const float distance = Distance(m_StartPos, m_TargetPos);
  return distance >= minMotionDistance && distance <= maxMotionDistance;
}

void CurveMotion::Resert() {
  m_IsMotioning = m_EnableRotate = false;
  m_Speed = minMotionDistance = maxMotionDistance = 0;
  ShareCurvesOf({});
  curveRotateX = curveRotateY = curveRotateZ = curveRotateW = nullptr;
}

void CurveMotion::ReCalcTime() {
  m_TotalTime = m_Speed == 0 ? 0 : Distance(m_TargetPos, m_StartPos) / m_Speed;
}

// Unlike OnUpdate it does not ask for m_IsMotioning, so an owner can set a time even after the end
// and have the object placed there.
void CurveMotion::SimulationUpdate() {
  if (m_UpdateMode == UpdateMode::Simulation) Step(0);
}

void CurveMotion::OnUpdate() {
  if (m_UpdateMode == UpdateMode::Update && m_IsMotioning) Step(Time::deltaTime());
}

void CurveMotion::OnDisable() {
  if (m_IsResetPosWhenDisable) transform().set_localPosition(m_StartPos);
}

void CurveMotion::Step(float deltaTime) {
  m_CurrentTime += deltaTime;
  const float now = progress();
  if (m_CurveType == CurveType::Normal) {
    WritePosition(PositionAlongLine(m_StartPos, m_Target ? m_Target->position() : m_TargetPos, now));
  } else if (m_CurveType == CurveType::D3) {
    StepOnPath(now);
  }
  if (m_EnableRotate) WriteRotation(RotationAt(now));
  // Tested after the writes, so the step that reaches the total time still places the object.
  if (m_CurrentTime >= m_TotalTime) m_IsMotioning = false;
}

float CurveMotion::progress() const {
  // With a total of 2 and a current time of 0.5 this gives 0.25, or 0.75 when going back.
  return m_IsBack ? InverseLerp(m_TotalTime, 0, m_CurrentTime) : InverseLerp(0, m_TotalTime, m_CurrentTime);
}

void CurveMotion::StepOnPath(float progress) {
  Vector3 position;
  Vector3 scale = Vector3::one;
  if (hasPath()) {
    if (m_Target) m_TargetPos = m_Target->position();
    position = PlacePathPoint(FitToDistance(PathPoint(progress)), m_StartPos, m_TargetPos);
    scale = ScaleAt(progress);
  }
  WritePosition(position);
  transform().set_localScale(scale);
}

// A path that ends 10 from its origin is halved on all axes for a distance of 5. For 20 only z
// doubles, so the swing to the side and upward keeps its size. Needs hasPath, as pathEnd reads the
// last keys.
Vector3 CurveMotion::FitToDistance(Vector3 point) const {
  const float length = pathEnd().magnitude();
  if (!useCurveScale || length == 0) return point;
  const float factor = Distance(m_TargetPos, m_StartPos) / length;
  return factor < 1 ? point * factor : Vector3(point.x, point.y, point.z * factor);
}

Quaternion CurveMotion::RotationAt(float progress) const {
  if (!IsUsable(curveRotateX) || !IsUsable(curveRotateY) || !IsUsable(curveRotateZ) ||
      !IsUsable(curveRotateW)) {
    return {0, 0, 0, 0};
  }
  const Quaternion rotation(curveRotateX->Evaluate(progress), curveRotateY->Evaluate(progress),
                            curveRotateZ->Evaluate(progress), curveRotateW->Evaluate(progress));
  Log::Info(rotation.ToString());
  return rotation;
}

void CurveMotion::WritePosition(Vector3 position) {
  onPositionSet ? onPositionSet(position) : transform().set_localPosition(position);
}

// Four separate curves need not give a unit quaternion, so the transform gets it normalized; the
// callback gets x, y and z as evaluated.
void CurveMotion::WriteRotation(const Quaternion& rotation) {
  onRotateSet ? onRotateSet({rotation.x, rotation.y, rotation.z})
              : transform().set_localRotation(rotation.normalized());
}

}  // namespace waystone
