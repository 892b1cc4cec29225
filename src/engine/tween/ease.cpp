/*
 * Turns a fraction of time into eased progress. Each family of curves is stored as its ease-in,
 * and Eased derives the other two directions by mirroring it. The table of families is indexed by
 * arithmetic on the enum, so its order and that of Ease must change together.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/base/math.h"

namespace waystone {
namespace {

using Curve = float (*)(float);

// With this factor Back dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr float c_BackOvershoot = 1.70158f;
constexpr float c_ElasticPeriod = 0.3f;

float Quad(float t) { return t * t; }
float Sine(float t) { return 1 - std::cos(t * c_Pi / 2); }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

template <float Period>
float Elastic(float t) {
  return Expo(t) * std::cos((t - 1) * 2 * c_Pi / Period);
}

template <float Overshoot>
float Back(float t) {
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Parabolas that each last half as long as the one before, seen from the end.
float Bounce(float t) {
  // Time runs backwards from the end. At t = 0.5 it is 1.375, in the second parabola: 0.25 -
  // 0.125² = 0.234. Neighbouring parabolas meet at 0.
  const float time = (1 - t) * 2.75f;
  if (time < 1) return 1 - Quad(time);
  if (time < 2) return 0.25f - Quad(time - 1.5f);
  if (time < 2.5f) return 0.0625f - Quad(time - 2.25f);
  return 0.015625f - Quad(time - 2.625f);
}

/// A family is its ease-in; Out and InOut mirror that. Two are wider when they go both ways.
struct Family {
  Curve in;
  Curve inOut = in;
};

/// In the order of Ease, from InSine on.
constexpr std::array<Family, 10> c_Families{{
    {Sine},
    {Quad},
    {Cubic},
    {Quart},
    {Quint},
    {Expo},
    {Circ},
    {Elastic<c_ElasticPeriod>, Elastic<c_ElasticPeriod * 1.5f>},
    {Back<c_BackOvershoot>, Back<c_BackOvershoot * 1.525f>},
    {Bounce},
}};

Ease StandardFormOf(Ease ease) {
  switch (ease) {
    case Ease::Flash:
      return Ease::Linear;
    case Ease::InFlash:
      return Ease::InQuad;
    case Ease::InOutFlash:
      return Ease::InOutQuad;
    default:
      // OutFlash, Unset, Custom and unlisted numbers end up here as OutQuad.
      return ease >= Ease::Linear && ease <= Ease::InOutBounce ? ease : Ease::OutQuad;
  }
}

}  // namespace

float Eased(Ease ease, float fraction) {
  const float t = Clamp01(fraction);
  if (ease == Ease::Zero) return 1;
  const Ease standard = StandardFormOf(ease);
  // Expo and Elastic do not reach exactly 0 at t = 0 (Expo gives 2^-10), so the ends skip the
  // curves.
  if (standard == Ease::Linear || t == 0 || t == 1) return t;

  enum Way { In, Out, InOut, WayCount };
  // OutQuad is 4 places after InSine: 4 / 3 picks Quad and 4 % 3 picks Out. At t = 0.25 that gives
  // 1 - 0.75² = 0.4375.
  const int index = static_cast<int>(standard) - static_cast<int>(Ease::InSine);
  const Family& family = c_Families[index / WayCount];
  if (index % WayCount == In) return family.in(t);
  if (index % WayCount == Out) return 1 - family.in(1 - t);
  return t < 0.5f ? family.inOut(2 * t) / 2 : 1 - family.inOut(2 - 2 * t) / 2;
}

}  // namespace waystone
