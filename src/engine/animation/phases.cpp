/*
 * Registers the update functions of four animation systems with the frame's phases, inside a
 * static initialiser that runs on the first call alone, so that later calls add nothing twice.
 */
#include "engine/animation/phases.h"

#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/animation/parent_constraint.h"
#include "engine/animation/spring_bone.h"
#include "engine/objects/frame.h"

namespace waystone {

void HookAnimationPhases() {
  static const bool c_Hooked = [] {
    Frame::On(Phase::Animation).Add(&Animator::UpdateAll);
    Frame::On(Phase::Animation).Add(&Animation::UpdateAll);
    Frame::On(Phase::Constraints).Add(&ParentConstraint::SolveAll);
    Frame::On(Phase::Constraints).Add(&SpringManager::SolveAll);
    return true;
  }();
  (void)c_Hooked;
}

}  // namespace waystone
