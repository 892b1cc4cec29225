/*
 * Registers the tree menu's node record, depth template, run-time item and view under their XGUI
 * names. Plain members are registered as fields, and those whose reading or writing does more work
 * as properties. The Stored flag goes to settings and to what a text supplies, while state worked
 * out at run time is registered without it.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/lists/xscroll_rect.h"
#include "ui/framework/trees/xlist_tree_view.h"

namespace waystone {

BINDINGS(Trees) {
  using Info = TreeItemInfo;
  using View = XListTreeView;

  // The Stored fields are the ones XListTreeView::ReadNode fills from the text; AnalysisTree
  // writes the other members again at each reading, so values set there by hand do not last. The
  // two parents go through accessors because the record holds them weakly: the getters return null
  // once the target is gone.
  registry.Class<Info>("XGUI.TreeItemInfo")
      .Constructor<>()
      .Field("title", &Info::title, Stored)
      .Field("multiple", &Info::multiple, Stored)
      .Field("layerSele", &Info::layerSele, Stored)
      .Field("notclickCancel", &Info::notclickCancel, Stored)
      .Field("list", &Info::list, Stored)
      .Field("key", &Info::key)
      .Field("index", &Info::index)
      .Field("count", &Info::count)
      .Field("layer", &Info::layer)
      .Property("parent", &Info::parent, &Info::set_parent)
      .Property("parent_item", &Info::parent_item, &Info::set_parent_item);

  // `itemTemplate` is registered as "template", a C++ keyword that no member could be called.
  // Reading "size" may write "m_size", since the getter fills in a zero size from the template.
  // The lambda turns the raw pointer of transform() into a handle.
  registry.Class<ListTreeObj>("XGUI.ListTreeObj")
      .Constructor<>()
      .Field("template", &ListTreeObj::itemTemplate, Stored)
      .Field("m_size", &ListTreeObj::m_size, Stored | Private)
      .Field("gap", &ListTreeObj::gap, Stored)
      .Property("size", &ListTreeObj::size)
      .Property("transform", [](ListTreeObj& depth) { return Handle<RectTransform>(depth.transform()); });

  // Writing "isSelected" also updates a bound button, whereas writing the field "beSelected"
  // changes the flag alone. Setting "info" drops the cached first leaf as well. "with" and
  // "height" fall back to "defaultSize" while no object is bound.
  registry.Class<TreeItem>("XGUI.TreeItem")
      .Constructor<>()
      .Property("info", &TreeItem::info, &TreeItem::set_info)
      .Property("isSelected", &TreeItem::isSelected, &TreeItem::set_isSelected)
      .Property("with", &TreeItem::with)
      .Property("height", &TreeItem::height)
      .Property("enableSelect", &TreeItem::enableSelect, &TreeItem::set_enableSelect)
      .Field("isOpen", &TreeItem::isOpen)
      .Field("beSelected", &TreeItem::beSelected)
      .Field("selectIndex", &TreeItem::selectIndex)
      .Field("visible", &TreeItem::visible)
      .Field("needRefresh", &TreeItem::needRefresh)
      .Field("fPosition", &TreeItem::fPosition)
      .Field("transfrom", &TreeItem::transfrom)
      .Field("sceneObject", &TreeItem::sceneObject)
      .Field("defaultSize", &TreeItem::defaultSize)
      .Field("gap", &TreeItem::gap)
      .Field("button", &TreeItem::button)
      .Field("onClick", &TreeItem::onClick)
      .Method("Show", &TreeItem::Show)
      .Method("Hide", &TreeItem::Hide)
      .Method("PlayShowEffect", &TreeItem::PlayShowEffect)
      .Method("ApplyPos", &TreeItem::ApplyPos)
      .Method("ApplyTweenPos", &TreeItem::ApplyTweenPos)
      .Method("GetLastFirstInfo", &TreeItem::GetLastFirstInfo)
      .Method("NextFirstInfo", &TreeItem::NextFirstInfo)
      .Method("OnClick", &TreeItem::OnClick);

  registry.Enum<View::Layout>("XGUI.XListTreeView.Layout")
      .Value("Horizontal", View::Layout::Horizontal)
      .Value("Vertical", View::Layout::Vertical);
  // The layout and the four margins are flagged Private here although they are public members in
  // C++. The callbacks are not Stored, and ClearEvent empties them. Methods such as "SetData" and
  // "ScrollToTop" only record a request, so a caller sees no result before a later update.
  registry.Class<View, XView>("XGUI.XListTreeView")
      .Field("templates", &View::templates, Stored)
      .Field("m_scrollRect", &View::m_scrollRect, Stored)
      .Field("m_viewPort", &View::m_viewPort, Stored)
      .Field("m_content", &View::m_content, Stored)
      .Field("m_needEffect", &View::m_needEffect, Stored)
      .Field("layout", &View::layout, Stored | Private)
      .Field("m_top", &View::m_top, Stored | Private)
      .Field("m_botton", &View::m_botton, Stored | Private)
      .Field("m_right", &View::m_right, Stored | Private)
      .Field("m_left", &View::m_left, Stored | Private)
      .Field("m_autoSelectFirst", &View::m_autoSelectFirst, Stored)
      .Field("m_scrollToSelect", &View::m_scrollToSelect, Stored)
      .Field("m_forceScroll", &View::m_forceScroll, Stored)
      .Field("m_AutoScrollCenter", &View::m_AutoScrollCenter, Stored)
      .Field("onItemClick", &View::onItemClick)
      .Field("onItemSelected", &View::onItemSelected)
      .Field("onItemPlayTween", &View::onItemPlayTween)
      .Field("onShowItem", &View::onShowItem)
      .Field("onCircleItem", &View::onCircleItem)
      .Method("SetData", &View::SetData)
      .Method("SetSeleIndex", &View::SetSeleIndex)
      .Method("CancelSelected", &View::CancelSelected)
      .Method("LayerNotClick", &View::LayerNotClick)
      .Method("GetTreeItem", &View::GetTreeItem)
      .Method("OnScrollToItem", &View::OnScrollToItem)
      .Method("ScrollToTop", &View::ScrollToTop)
      .Method("ScrollToBottom", &View::ScrollToBottom)
      .Method("ForceCountLayer", &View::ForceCountLayer)
      .Method("ClearItems", &View::ClearItems);
}

}  // namespace waystone
