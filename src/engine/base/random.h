#pragma once

#include <cstdint>

#include "engine/base/vector.h"

namespace waystone {

/// The game's random numbers; not for secrets. Unseeded, every run differs. Main thread only.
class Random {
 public:
  static void Seed(uint32_t seed);

  /// In [0, 1).
  static float Value();
  /// In [min, max]. The ends may come in either order.
  static float Range(float min, float max);
  /// From `min` up to, or down to, but not including `max`; `min` when they are equal.
  static int Range(int min, int max);
};

}  // namespace waystone
