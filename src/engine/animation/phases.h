#pragma once

namespace waystone {

/// Puts the animation systems on their phases of the frame, once and always in the same order:
/// animators, then legacy animations; parent constraints, then spring bones. Each component calls it
/// when it is first enabled.
void HookAnimationPhases();

}  // namespace waystone
