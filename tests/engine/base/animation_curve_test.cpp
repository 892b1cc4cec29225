/*
 * Checks AnimationCurve::Evaluate against two reference formulas written independently of it.
 * Weighted segments are compared with a Bézier curve solved by bisection, and unweighted ones with
 * the Hermite polynomial. The reference functions take the weights or tangents as given, so the
 * tables in the tests state which weight each side should end up using.
 */
#include "engine/base/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace waystone {
namespace {

/// The segment from `a` to `b` as the Bézier curve whose handles are the tangents reaching `out` and
/// `in` of its time, found the plain way: the parameter by bisection on time, then the value.
double BezierByBisection(const Keyframe& a, const Keyframe& b, double out, double in, double time) {
  const double span = double{b.time} - a.time;
  const double t0 = a.time, t1 = a.time + out * span, t2 = b.time - in * span, t3 = b.time;
  // A handle moves along its tangent, so time and value shift together. From time 1 to 3 with
  // `out` = 0.8, t1 is 2.6, and an outgoing slope of 5 lifts v1 by 8.
  const double v0 = a.value, v1 = a.value + out * span * a.outTangent, v2 = b.value - in * span * b.inTangent,
               v3 = b.value;
  const auto at = [](double p0, double p1, double p2, double p3, double s) {
    const double r = 1 - s;
    return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
  };
  double low = 0, high = 1;
  // Bisection needs time to rise with the parameter, which holds while both weights lie between 0
  // and 1. 200 halvings go beyond what a double can resolve.
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2;
    (at(t0, t1, t2, t3, middle) < time ? low : high) = middle;
  }
  return at(v0, v1, v2, v3, (low + high) / 2);
}

/// The unweighted curve, written out.
double HermiteByHand(const Keyframe& a, const Keyframe& b, double time) {
  const double span = double{b.time} - a.time, t = (time - a.time) / span;
  // The tangents are slopes per unit of time while t runs from 0 to 1, hence the factor `span`
  // below. For the keys of the Hermite test at time 1, t is 0.5 and the sum is 0.5 + 0.75 + 2 +
  // 0.5 = 3.75.
  const double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t,
               h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

TEST(AnimationCurve, WeightedSegmentsAreTheBezierCurvesOfTheirHandles) {
  constexpr float c_Third = 1.0f / 3;
  struct Case {
    const char* name;
    float out, in;
    WeightedMode from, to;
    /// The weights the segment takes: a side that is not weighted takes 1/3, and the range is 0 to 1.
    double outTaken, inTaken;
  };
  // A segment uses the first key's out side and the second key's in side. In "out only" the second
  // key is weighted on its far side, so its 0.8 is ignored and a third is taken.
  for (const Case& row : {
           Case{"a third on both sides", c_Third, c_Third, WeightedMode::Both, WeightedMode::Both, c_Third,
                c_Third},
           Case{"none on both sides", 0, 0, WeightedMode::Both, WeightedMode::Both, 0, 0},
           Case{"all on both sides", 1, 1, WeightedMode::Both, WeightedMode::Both, 1, 1},
           Case{"very unequal", 0.95f, 0.02f, WeightedMode::Out, WeightedMode::In, 0.95, 0.02},
           Case{"very unequal the other way", 0.01f, 0.9f, WeightedMode::Both, WeightedMode::Both, 0.01, 0.9},
           Case{"out only", 0.8f, 0.8f, WeightedMode::Out, WeightedMode::Out, 0.8, c_Third},
           Case{"in only", 0.8f, 0.1f, WeightedMode::In, WeightedMode::In, c_Third, 0.1},
           Case{"beyond the range", 2.5f, -1, WeightedMode::Both, WeightedMode::Both, 1, 0},
       }) {
    SCOPED_TRACE(row.name);
    const Keyframe a{.time = 1,
                     .value = 2,
                     .inTangent = 0,
                     .outTangent = 5,
                     .outWeight = row.out,
                     .weightedMode = row.from};
    const Keyframe b{
        .time = 3, .value = -1, .inTangent = -4, .outTangent = 0, .inWeight = row.in, .weightedMode = row.to};
    const AnimationCurve curve({a, b});
    // The times crowd towards both ends, where a handle of weight near 0 or 1 makes the curve
    // change fastest.
    for (const double time : {1.0, 1.001, 1.2, 1.5, 1.9, 2.0, 2.37, 2.8, 2.999, 3.0}) {
      // With no weight on either side the handles fall onto the keys and the curve is a straight
      // line: at time 2 it is halfway from 2 to -1, at 0.5.
      const double expected = BezierByBisection(a, b, row.outTaken, row.inTaken, time);
      EXPECT_NEAR(curve.Evaluate(static_cast<float>(time)), expected, 2e-5) << "at " << time;
    }
  }
}

TEST(AnimationCurve, KeysThatAreNotWeightedEvaluateAsHermiteCurvesWhateverTheirWeights) {
  // Both keys are weighted on the side that faces away from the segment, so 0.9 and 0.05 must have
  // no effect.
  const Keyframe a{
      .time = 0, .value = 1, .outTangent = 3, .outWeight = 0.9f, .weightedMode = WeightedMode::In};
  const Keyframe b{
      .time = 2, .value = 4, .inTangent = -2, .inWeight = 0.05f, .weightedMode = WeightedMode::Out};
  const AnimationCurve weightsIgnored({a, b});
  const AnimationCurve plain({{0, 1, 0, 3}, {2, 4, -2, 0}});
  const AnimationCurve thirds({{.time = 0, .value = 1, .outTangent = 3, .weightedMode = WeightedMode::Both},
                               {.time = 2, .value = 4, .inTangent = -2, .weightedMode = WeightedMode::Both}});
  for (const float time : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) {
    // Exact equality is meant: an ignored weight may not even change the rounding.
    EXPECT_EQ(weightsIgnored.Evaluate(time), plain.Evaluate(time)) << time;
    EXPECT_NEAR(plain.Evaluate(time), HermiteByHand(a, b, time), 1e-5) << time;
    // Weights of a third make the Bézier curve the Hermite one.
    EXPECT_NEAR(thirds.Evaluate(time), plain.Evaluate(time), 1e-5) << time;
  }
  // An infinite tangent still holds the value, weighted or not.
  const AnimationCurve stepped(
      {{.time = 0, .value = 1, .outTangent = INFINITY, .weightedMode = WeightedMode::Both},
       {.time = 1, .value = 5, .weightedMode = WeightedMode::Both}});
  // Halfway to the next key the value is still the first key's 1, with no trace of the 5 to come.
  EXPECT_EQ(stepped.Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace waystone
