/*
 * Scans the active tweens for the first one that moves an enabled component inside a given view,
 * climbing the parent chain to decide what lies inside.
 */
#include "ui/controls/tweens/tween_debug_helper.h"

#include "engine/tween/tweens.h"

namespace waystone {

std::string TweenDebugHelper::CheckActiveTween(Handle<Transform> viewTrans) const {
  for (const TweenPtr& tween : Tweens::active()) {
    const Handle<Component> target = tween->target().As<Component>();
    // activeSelf is the object's own flag, so a target under a hidden parent still counts.
    if (target && target->sceneObject().activeSelf() && target->enabled() &&
        CheckIsChild(viewTrans, target->transform()))
      return target->name();
  }
  return {};
}

bool TweenDebugHelper::CheckIsChild(Handle<Transform> trans1, Handle<Transform> trans2) const {
  constexpr int c_Levels = 20;
  // Level 0 tests trans2 itself; a null trans2 ends the climb, so a null trans1 matches nothing.
  for (int level = 0; trans2 && level < c_Levels; ++level, trans2 = trans2->parent()) {
    if (trans2 == trans1) return true;
  }
  return false;
}

}  // namespace waystone
