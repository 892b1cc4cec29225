#pragma once

#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/base/slot_map.h"

namespace waystone {

/// Builds curves from lists of integers. A key is six of them: time, value, the two tangents and the
/// two weights, which the key keeps; it is not weighted, as six numbers have no room for its weighted
/// mode. Two more after the last key are the wrap modes.
class CurveObjs {
 public:
  static CurveObjs& GetInstance();

  void InitCurvesValue(int id, int value) { curveInfos[id].push_back(value); }
  /// Turns the collected lists into curves and forgets them. An id that has a curve keeps it.
  void CreateCurves();
  /// Rounded; 0 for an id without a curve.
  int GetCurveValue(int id, float time) const;

  SlotMap<int, AnimationCurve> curveDic;
  SlotMap<int, std::vector<int>> curveInfos;
};

}  // namespace waystone
