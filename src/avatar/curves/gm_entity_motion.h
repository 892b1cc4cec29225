#pragma once

#include "scene/motion/curve_motion.h"

namespace waystone {

/// The name under which an entity's template carries its curve motion.
class GMEntityMotion final : public CurveMotion {};

}  // namespace waystone
