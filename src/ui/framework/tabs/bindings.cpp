/*
 * Describes the accordion, its tab headers and the plain tab view to the reflection registry under
 * names that begin with "XGUI.". The header type comes first, and the list view's events and
 * `itemList` then hand out shared pointers to it.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/tabs/xtab_list_view.h"

namespace waystone {

BINDINGS(TabLists) {
  using View = XTabListView;
  using Renderer = XTabListView::XTabItemRenderer;

  registry.Class<Renderer>("XGUI.XTabListView.XTabItemRenderer")
      .Constructor<>()
      .Property("index", &Renderer::index)
      .Property("instanceID", &Renderer::instanceID)
      .Property("sceneObject", &Renderer::sceneObject)
      .Property("transform", &Renderer::transform)
      .Method("SetData", &Renderer::SetData)
      .Method("MoveAnim", &Renderer::MoveAnim)
      .Method("Destroy", &Renderer::Destroy);

  // The position lists and `itemList` have getters only, since the view indexes them side by side
  // and relies on their equal length. The three events are plain fields, open to listeners.
  registry.Class<View, XView>("XGUI.XTabListView")
      .Field("m_templateItem", &View::m_templateItem, Stored | Private)
      .Field("m_listViewRect", &View::m_listViewRect, Stored | Private)
      .Field("m_childList", &View::m_childList, Stored | Private)
      .Field("totalCount", &View::totalCount, Stored)
      .Field("viewChildCount", &View::viewChildCount, Stored)
      .Field("onCreateRenderer", &View::onCreateRenderer)
      .Field("onUpdateRendererLua", &View::onUpdateRendererLua)
      .Field("onRefresh", &View::onRefresh)
      .Property("originPosList", &View::originPosList)
      .Property("listViewPosList", &View::listViewPosList)
      .Property("animPosList", &View::animPosList)
      .Property("itemList", &View::itemList)
      .Method("ForceRefresh", &View::ForceRefresh)
      .Method("OpenExpanded", &View::OpenExpanded)
      .Method("CloseExpanded", &View::CloseExpanded);
  // It adds no members of its own, so only its base is named.
  registry.Class<XTabView, XView>("XGUI.XTabView");
}

}  // namespace waystone
