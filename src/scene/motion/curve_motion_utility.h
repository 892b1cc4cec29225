#pragma once

#include <memory>

#include "core/curves/sport_library.h"
#include "engine/base/vector.h"

namespace waystone {

/// The shape of a motion over a progress from 0 to 1. Its curves are the library's own.
struct MotionShape {
  /// Takes those of a library entry.
  void ShareCurvesOf(const SportLibrary::SportCurve& curves);

  /// Along the line from `start` to `target`, with offsets sideways and upward. Without a forward
  /// curve the offsets count from the origin.
  Vector3 PositionAlongLine(Vector3 start, Vector3 target, float progress) const;

  /// Whether all three position curves are usable; the functions below need that.
  bool hasPath() const;
  Vector3 PathPoint(float progress) const;
  Vector3 pathEnd() const;
  /// Mirrors a point of the path and carries it into the frame at `start` that looks at `target`.
  /// Where the two coincide that frame is not turned.
  Vector3 PlacePathPoint(Vector3 point, Vector3 start, Vector3 target) const;

  /// One, unless all three scale curves are usable.
  Vector3 ScaleAt(float progress) const;

  static bool IsUsable(const SharedCurve& curve) { return curve && curve->length() > 0; }

  SharedCurve curveForward, curveRight, curveUp;
  SharedCurve curveScaleX, curveScaleY, curveScaleZ;
  SharedCurve curve3DPosX, curve3DPosY, curve3DPosZ;
  /// Multiplies the offsets, axis by axis.
  Vector3 mirror = Vector3::one;
};

struct CurveMotionData : MotionShape {
  Vector3 m_StartPos;
  Vector3 m_TargetPos;
  /// Not applied.
  bool useCurveScale = false;
};

/// Evaluates the library's motions for callers that move things themselves.
class CurveMotionUlitity {
 public:
  // For an id that the library lacks, and without a library, both log an error and give null.
  static std::shared_ptr<SportLibrary::SportCurve> FindCurves(int curveId);
  static std::shared_ptr<CurveMotionData> GetSportData(int curveId);

  static Vector3 GetMotionPos(const CurveMotionData& data, float progress);
  /// Zero without a path.
  static Vector3 GetMotionPos3DCurve(const CurveMotionData& data, float progress);
};

}  // namespace waystone
