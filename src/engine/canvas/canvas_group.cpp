/*
 * Folds the enabled groups on and above an object into one effect, and tells the elements below
 * when a group changes.
 */
#include "engine/canvas/canvas_group.h"

namespace waystone {

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform& node) {
  Effect effect;
  for (const Transform* above = &node; above; above = above->parent().Get()) {
    const CanvasGroup* group = EnabledOn<CanvasGroup>(*above);
    if (!group) continue;
    effect.alpha *= group->alpha();
    effect.interactable &= group->interactable();
    effect.blocksRaycasts &= group->blocksRaycasts();
    // Checked after the folding, so a group that ignores its parents still counts itself.
    if (group->m_IgnoreParentGroups) break;
  }
  return effect;
}

void CanvasGroup::TellElements() {
  ForEachEnabledBelow<CanvasElement>(
      transform(), [](CanvasElement& element) { Guarded([&] { element.OnCanvasGroupChanged(); }); });
}

}  // namespace waystone
