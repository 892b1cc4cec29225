#pragma once

namespace waystone {

/// Templates and scripts hold these as numbers. Unset, and any number not listed, eases as OutQuad.
// clang-format off
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // A single flash, which is a linear or quadratic rise.
  Flash, InFlash, OutFlash, InOutFlash,
  /// At the end at once.
  Zero,
  /// Marks a tween that has a curve.
  Custom,
};
// clang-format on

/// How far along the way the ease is after a fraction of the time. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float fraction);

}  // namespace waystone
