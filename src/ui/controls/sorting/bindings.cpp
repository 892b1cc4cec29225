/*
 * Registers the two sorting components and the helper that sorts a whole subtree for reflection.
 */
#include "core/extensions/engine_extension.h"
#include "engine/reflect/describe.h"
#include "ui/controls/sorting/xsorting_order.h"

namespace waystone {

BINDINGS(RenderOrder) {
  // Writing sortingOrder or isUI as a property sorts again at once, while writing the stored
  // fields behind them does not. CacheRenderers goes through a lambda that returns by value, so a
  // reader gets a copy of the list.
  registry.Class<XSortingOrder, FXBehaviour>("XSortingOrder")
      .Field("m_sortingOrder", &XSortingOrder::m_sortingOrder, Stored | Private)
      .Field("m_isUI", &XSortingOrder::m_isUI, Stored | Private)
      .Field("isAddOrder", &XSortingOrder::isAddOrder, Stored)
      .Property("sortingOrder", &XSortingOrder::sortingOrder, &XSortingOrder::set_sortingOrder)
      .Property("isUI", &XSortingOrder::isUI, &XSortingOrder::set_isUI)
      .Property("CacheRenderers", [](XSortingOrder& sorter) { return sorter.CacheRenderers(); })
      .Property("CacheRenderer", &XSortingOrder::CacheRenderer)
      .Method("GetRootCanvas", &XSortingOrder::GetRootCanvas)
      .Method("UpdateSortingOrder", &XSortingOrder::UpdateSortingOrder)
      .Method("OnStart", &XSortingOrder::OnStart);

  // The stored parent width and height are the base that the mask's scale is measured against, and
  // SelfAdaption overwrites them.
  registry.Class<XSpriteMaskOrder, FXBehaviour>("XSpriteMaskOrder")
      .Field("m_isSelfAdaption", &XSpriteMaskOrder::m_isSelfAdaption, Stored)
      .Field("m_curParentWidth", &XSpriteMaskOrder::m_curParentWidth, Stored)
      .Field("m_curParentHight", &XSpriteMaskOrder::m_curParentHight, Stored)
      .Method("GetRootCanvas", &XSpriteMaskOrder::GetRootCanvas)
      .Method("UpdateSortingOrder", &XSpriteMaskOrder::UpdateSortingOrder);

  // Registered as an extension because it is a free function.
  registry.Extend<EngineExtension>().Extension("UpdateAllChildSortingOrder", &UpdateAllChildSortingOrder);
}

}  // namespace waystone
