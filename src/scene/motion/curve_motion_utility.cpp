/*
 * Looks up curve sets in the library by id and evaluates them into positions and scales.
 * FindCurves serves both GetSportData and the motion component, and both use the arithmetic of
 * MotionShape, so a change to it shows in each. A position comes either from a line with offsets
 * or from a path of three curves, placed in a frame that faces the target.
 */
#include "scene/motion/curve_motion_utility.h"

#include "core/logging/xlogger.h"
#include "engine/base/quaternion.h"

namespace waystone {

// Serves to clear a shape as well: Resert passes an empty entry, which leaves the nine curves
// null. The mirror is not touched.
void MotionShape::ShareCurvesOf(const SportLibrary::SportCurve& curves) {
  curveForward = curves.curveFoward;
  curveRight = curves.curveRight;
  curveUp = curves.curveUp;
  curveScaleX = curves.curveScaleX;
  curveScaleY = curves.curveScaleY;
  curveScaleZ = curves.curveScaleZ;
  curve3DPosX = curves.curve3DPosX;
  curve3DPosY = curves.curve3DPosY;
  curve3DPosZ = curves.curve3DPosZ;
}

Vector3 MotionShape::PositionAlongLine(Vector3 start, Vector3 target, float progress) const {
  Vector3 position;
  // Unclamped, so a curve may overshoot: between 0 and 10, a value of 1.2 gives 12.
  if (IsUsable(curveForward)) position = LerpUnclamped(start, target, curveForward->Evaluate(progress));
  if (IsUsable(curveRight)) {
    const Vector3 sideways = Quaternion::LookRotation((target - start).normalized()) * Vector3::right;
    position += sideways * (mirror.x * curveRight->Evaluate(progress));
  }
  // Upward means the y axis however the line runs, whereas sideways turns with the line.
  if (IsUsable(curveUp)) position.y += mirror.y * curveUp->Evaluate(progress);
  return position;
}

bool MotionShape::hasPath() const {
  return IsUsable(curve3DPosX) && IsUsable(curve3DPosY) && IsUsable(curve3DPosZ);
}

Vector3 MotionShape::PathPoint(float progress) const {
  return {curve3DPosX->Evaluate(progress), curve3DPosY->Evaluate(progress), curve3DPosZ->Evaluate(progress)};
}

Vector3 MotionShape::pathEnd() const {
  return {curve3DPosX->keys().back().value, curve3DPosY->keys().back().value,
          curve3DPosZ->keys().back().value};
}

Vector3 MotionShape::PlacePathPoint(Vector3 point, Vector3 start, Vector3 target) const {
  // Mirroring precedes the turn, so it acts on the path's own axes, whichever way the target lies.
  return start + Quaternion::LookRotation((target - start).normalized()) * Scale(point, mirror);
}

Vector3 MotionShape::ScaleAt(float progress) const {
  if (!IsUsable(curveScaleX) || !IsUsable(curveScaleY) || !IsUsable(curveScaleZ)) return Vector3::one;
  return {curveScaleX->Evaluate(progress), curveScaleY->Evaluate(progress), curveScaleZ->Evaluate(progress)};
}

std::shared_ptr<SportLibrary::SportCurve> CurveMotionUlitity::FindCurves(int curveId) {
  const Handle<SportLibrary> library = SportLibrary::GetCurvelibrary();
  if (!library) {
    XLogger::ERROR_Format("CurveMotion.PlaySport 曲线运动库不存在！ curveId={0}", curveId);
    return nullptr;
  }
  // An entry without curves counts as missing.
  if (const SportLibrary::Entry entry = library->GetCurve(curveId); entry && entry->sportCurve)
    return entry->sportCurve;
  XLogger::ERROR_Format("CurveMotion.PlaySport 曲线数据不存在！ curveId={0}", curveId);
  return nullptr;
}

// Each call makes a new object, so callers can set start and target without disturbing one
// another, while the curves in it stay shared.
std::shared_ptr<CurveMotionData> CurveMotionUlitity::GetSportData(int curveId) {
  const auto curves = FindCurves(curveId);
  if (!curves) return nullptr;
  auto data = std::make_shared<CurveMotionData>();
  data->ShareCurvesOf(*curves);
  return data;
}

Vector3 CurveMotionUlitity::GetMotionPos(const CurveMotionData& data, float progress) {
  return data.PositionAlongLine(data.m_StartPos, data.m_TargetPos, progress);
}

Vector3 CurveMotionUlitity::GetMotionPos3DCurve(const CurveMotionData& data, float progress) {
  // PathPoint dereferences its curves without a test of its own.
  if (!data.hasPath()) return Vector3::zero;
  return data.PlacePathPoint(data.PathPoint(progress), data.m_StartPos, data.m_TargetPos);
}

}  // namespace waystone
