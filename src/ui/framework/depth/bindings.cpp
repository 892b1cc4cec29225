/*
 * Registers the depth list and the component that scales a node by its height, under names with a
 * prefix that the C++ names lack. Some members appear both as a stored field and as a property,
 * and the two entries reach the same value by different ways.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/depth/xdepth_view.h"

namespace waystone {

BINDINGS(DepthLists) {
  // m_Template_ParentName is registered under two names for one member. OnWake reads it once to
  // collect the parents, so a change after that does not gather them again. The content, the items
  // and the parents have getters only.
  registry.Class<XDepthView, XView>("XGUI.XDepthView")
      .Field("m_ScrollRect", &XDepthView::m_ScrollRect, Stored | Private)
      .Field("m_DataCount", &XDepthView::m_DataCount, Stored | Private)
      .Field("m_Template", &XDepthView::m_Template, Stored)
      .Field("m_Template_ParentName", &XDepthView::m_Template_ParentName, Stored | Private)
      .Field("templateParentName", &XDepthView::m_Template_ParentName)
      .Field("onCreateRenderer", &XDepthView::onCreateRenderer)
      .Field("onUpdateRendererLua", &XDepthView::onUpdateRendererLua)
      .Property("xScrollRect", &XDepthView::xScrollRect, &XDepthView::set_xScrollRect)
      .Property("content", &XDepthView::content)
      .Property("dataCount", &XDepthView::dataCount, &XDepthView::set_dataCount)
      .Property("listItems", &XDepthView::listItems)
      .Property("templateParents", &XDepthView::templateParents)
      .Method("ForceRefresh", &XDepthView::ForceRefresh)
      .Method("ScrollToIndex", &XDepthView::ScrollToIndex)
      .Method("GetItemPositionByIndex", &XDepthView::GetItemPositionByIndex)
      .Method("ClearAll", &XDepthView::ClearAll);

  // multiple_Ratio and offsetX_Ratio are results: SetSize derives them from the other settings, so
  // a value written here lasts only until its next run. square_Ratio and item_Y are inputs that
  // ChangeSize reads directly, and a new value shows at the next scroll.
  registry.Class<XDepthSize, Component>("XGUI.XDepthSize")
      .Field("m_ScrollRect", &XDepthSize::m_ScrollRect, Stored | Private)
      .Field("m_Target", &XDepthSize::m_Target, Stored | Private)
      .Field("m_Mrhpa", &XDepthSize::m_Mrhpa, Stored | Private)
      .Field("m_Multiple", &XDepthSize::m_Multiple, Stored | Private)
      .Field("m_OffsetX", &XDepthSize::m_OffsetX, Stored | Private)
      .Field("square_Ratio", &XDepthSize::square_Ratio, Stored | Private)
      .Field("multiple_Ratio", &XDepthSize::multiple_Ratio)
      .Field("offsetX_Ratio", &XDepthSize::offsetX_Ratio)
      .Field("item_Y", &XDepthSize::item_Y)
      .Property("xScrollRect", &XDepthSize::xScrollRect, &XDepthSize::set_xScrollRect)
      .Property("target", &XDepthSize::target, &XDepthSize::set_target)
      .Property("mrhpa", &XDepthSize::mrhpa, &XDepthSize::set_mrhpa)
      .Property("multiple", &XDepthSize::multiple, &XDepthSize::set_multiple)
      .Property("offsetX", &XDepthSize::offsetX, &XDepthSize::set_offsetX)
      .Property("squareRatio", &XDepthSize::squareRatio, &XDepthSize::set_squareRatio)
      .Method("SetSize", &XDepthSize::SetSize)
      .Method("ChangeSize", &XDepthSize::ChangeSize);
}

}  // namespace waystone
