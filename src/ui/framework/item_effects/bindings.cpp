/*
 * Registers the list effect and its playing items for scripts. Scripts start and stop effects
 * through XListViewEffect. EffectItem has no registered constructor, and its object, transform and
 * life time are read-only, so a script can end an item but not set one up.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/sorting/xsorting_order.h"
#include "ui/framework/item_effects/xlist_view_effect.h"

namespace waystone {

BINDINGS(ListItemEffects) {
  using Item = XListViewEffect::EffectItem;

  registry.Class<XListViewEffect, XView>("XGUI.XListViewEffect")
      .Field("m_EffectNameList", &XListViewEffect::m_EffectNameList, Stored)
      .Field("isPrestrain", &XListViewEffect::isPrestrain, Stored)
      .Field("m_Template", &XListViewEffect::m_Template, Stored)
      .Method("PlayAnim", &XListViewEffect::PlayAnim)
      .Method("StopAnim", &XListViewEffect::StopAnim);
  registry.Class<Item>("XGUI.XListViewEffect.EffectItem")
      .Field("m_TimeId", &Item::m_TimeId)
      .Field("xOrder", &Item::xOrder)
      .Property("go", &Item::go)
      .Property("trans", &Item::trans)
      .Property("TimeLife", &Item::TimeLife)
      .Method("Recycle", &Item::Recycle)
      .Method("StopAnim", &Item::StopAnim);
}

}  // namespace waystone
