#pragma once

#include <cmath>

#include "engine/base/math.h"
#include "engine/base/vector.h"

namespace waystone {

/// The offset of a shake along `direction` at `progress` (0 at the start, 1 at the end): a sine of
/// `period` half waves, shifted by `offPeriod` half waves, whose amplitude runs from `maxWave` down
/// to `minWave`. Every shaker of the game moves by this one wave.
inline Vector3 ShakeWave(Vector3 direction, float progress, float period, float offPeriod, float maxWave,
                         float minWave) {
  const float wave = std::sin((progress * period + offPeriod) * c_Pi);
  return direction * (LerpUnclamped(maxWave, minWave, progress) * wave);
}

}  // namespace waystone
