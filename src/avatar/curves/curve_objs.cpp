/*
 * Turns numbers collected one at a time under an id into curves that are read by id and time. The
 * order of the InitCurvesValue calls decides what each number means; CreateCurves then fills
 * curveDic, where GetCurveValue looks.
 */
#include "avatar/curves/curve_objs.h"

#include <span>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace waystone {
namespace {

constexpr size_t c_ValuesPerKey = 6;

WrapMode WrapModeOf(int value) {
  const auto mode = static_cast<WrapMode>(value);
  return mode == WrapMode::Loop || mode == WrapMode::PingPong ? mode : WrapMode::Clamp;
}

AnimationCurve CurveOf(std::span<const int> values) {
  std::vector<Keyframe> keys;
  for (; values.size() >= c_ValuesPerKey; values = values.subspan(c_ValuesPerKey)) {
    const auto at = [&](size_t index) { return static_cast<float>(values[index]); };
    keys.push_back({.time = at(0),
                    .value = at(1),
                    .inTangent = at(2),
                    .outTangent = at(3),
                    .inWeight = at(4),
                    .outWeight = at(5)});
  }
  AnimationCurve curve(std::move(keys));
  // Fewer than six numbers remain here. A list of 14 gives two keys and leaves two for the wrap
  // modes; a list of 12 leaves none, and the curve keeps the modes it was built with.
  if (values.size() >= 2) {
    curve.preWrapMode = WrapModeOf(values[0]);
    curve.postWrapMode = WrapModeOf(values[1]);
  }
  return curve;
}

}  // namespace

CurveObjs& CurveObjs::GetInstance() {
  static CurveObjs instance;
  return instance;
}

void CurveObjs::CreateCurves() {
  if (curveInfos.empty()) return Log::Info("请先初始化curves数据");
  for (const auto& [id, values] : curveInfos) curveDic.TryAdd(id, CurveOf(values));
  curveInfos.clear();
}

int CurveObjs::GetCurveValue(int id, float time) const {
  const AnimationCurve* curve = curveDic.Find(id);
  return curve ? RoundToInt(curve->Evaluate(time)) : 0;
}

}  // namespace waystone
