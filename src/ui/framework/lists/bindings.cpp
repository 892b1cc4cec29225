#include "engine/reflect/describe.h"
#include "ui/controls/forms/form_controls.h"
#include "ui/framework/lists/xlist_item_render_draw.h"
#include "ui/framework/lists/xlist_view.h"
#include "ui/framework/lists/xlist_view_auto_sub.h"
#include "ui/framework/lists/xlist_view_center.h"
#include "ui/framework/lists/xslip_list_view.h"
#include "ui/framework/lists/xtree_node.h"

namespace waystone {

BINDINGS(ScrollRects) {
  registry.Enum<XScrollRect::E_DragDir>("XGUI.XScrollRect.E_DragDir")
      .Value("Up", XScrollRect::E_DragDir::Up)
      .Value("Down", XScrollRect::E_DragDir::Down)
      .Value("Left", XScrollRect::E_DragDir::Left)
      .Value("Right", XScrollRect::E_DragDir::Right);
  registry.Class<XScrollRect, ScrollRect>("XGUI.XScrollRect")
      .Field("m_Direction", &XScrollRect::m_Direction, Stored | Private)
      .Field("m_UpArrow", &XScrollRect::m_UpArrow, Stored | Private)
      .Field("m_DownArrow", &XScrollRect::m_DownArrow, Stored | Private)
      .Field("m_LeftArrow", &XScrollRect::m_LeftArrow, Stored | Private)
      .Field("m_RightArrow", &XScrollRect::m_RightArrow, Stored | Private)
      .Field("m_VerticalSlider", &XScrollRect::m_VerticalSlider, Stored | Private)
      .Field("checkScrollValid", &XScrollRect::checkScrollValid, Stored)
      .Field("isScrollScale", &XScrollRect::isScrollScale, Stored)
      .Field("scrollScaleValue", &XScrollRect::scrollScaleValue, Stored)
      .Field("originInertia", &XScrollRect::originInertia)
      .Field("PostionOffes", &XScrollRect::PostionOffes)
      .Field("onBeginDrag", &XScrollRect::onBeginDrag)
      .Field("onDrag", &XScrollRect::onDrag)
      .Field("onEndDrag", &XScrollRect::onEndDrag)
      .Field("onEndDragDirCallBack", &XScrollRect::onEndDragDirCallBack)
      .Field("onScrollToLeftMost", &XScrollRect::onScrollToLeftMost)
      .Field("onScrollToRightMost", &XScrollRect::onScrollToRightMost)
      .Field("onScrollToTopMost", &XScrollRect::onScrollToTopMost)
      .Field("onScrollToBottomMost", &XScrollRect::onScrollToBottomMost)
      .Property("DownArrow", &XScrollRect::DownArrow)
      .Property("isOutOfScroll", &XScrollRect::isOutOfScroll)
      .Method("ScrollToPosition", &XScrollRect::ScrollToPosition)
      .Method("ScrollToCenter", &XScrollRect::ScrollToCenter)
      .Method("ScrollToNextPage", &XScrollRect::ScrollToNextPage)
      .Method("ScrollToPrevPage", &XScrollRect::ScrollToPrevPage)
      .Method("ScrollToTop", &XScrollRect::ScrollToTop, Defaults(XScrollRect::Action()))
      .Method("ScrollToBottom", &XScrollRect::ScrollToBottom, Defaults(XScrollRect::Action()));
}

BINDINGS(Lists) {
  using Item = XListView::ListItemRenderer;

  registry.Enum<XListView::ListLayout>("XGUI.XListView.ListLayout")
      .Value("Horizontal", XListView::ListLayout::Horizontal)
      .Value("Vertical", XListView::ListLayout::Vertical)
      .Value("Grid", XListView::ListLayout::Grid)
      .Value("Custom", XListView::ListLayout::Custom);
  registry.Enum<XListView::GridConstraint>("XGUI.XListView.GridConstraint")
      .Value("ColumnCount", XListView::GridConstraint::ColumnCount)
      .Value("RowCount", XListView::GridConstraint::RowCount);
  registry.Enum<XListView::ePlan_OnEndDrag>("XGUI.XListView.ePlan_OnEndDrag")
      .Value("planA", XListView::ePlan_OnEndDrag::planA)
      .Value("planB", XListView::ePlan_OnEndDrag::planB);

  registry.Class<XListView, XView>("XGUI.XListView")
      .StaticField("GloablFrameCreateCount", &XListView::GloablFrameCreateCount)
      .Field("m_ListLayout", &XListView::m_ListLayout, Stored | Private)
      .Field("m_GridConstraint", &XListView::m_GridConstraint, Stored | Private)
      .Field("m_GridConstraintCount", &XListView::m_GridConstraintCount, Stored | Private)
      .Field("m_Spacing", &XListView::m_Spacing, Stored | Private)
      .Field("m_IsCacheItem", &XListView::m_IsCacheItem, Stored | Private)
      .Field("m_RecycleDeActive", &XListView::m_RecycleDeActive, Stored | Private)
      .Field("m_IsBatch", &XListView::m_IsBatch, Stored | Private)
      .Field("m_ControllChildSize", &XListView::m_ControllChildSize, Stored | Private)
      .Field("m_CellSize", &XListView::m_CellSize, Stored | Private)
      .Field("OnEndDrag_Plan", &XListView::OnEndDrag_Plan, Stored | Private)
      .Field("xScrollRect", &XListView::xScrollRect, Stored)
      .Field("waitCreateCount", &XListView::waitCreateCount, Stored)
      .Field("preCreateItemSceneObject", &XListView::preCreateItemSceneObject, Stored)
      .Field("isOpenDraw", &XListView::isOpenDraw, Stored)
      .Field("isUpdateRendererLua", &XListView::isUpdateRendererLua, Stored)
      .Field("onCreateRenderer", &XListView::onCreateRenderer)
      .Field("onUpdateRenderer", &XListView::onUpdateRenderer)
      .Field("onUpdateRendererLua", &XListView::onUpdateRendererLua)
      .Field("onRecycleRenderer", &XListView::onRecycleRenderer)
      .Field("onRecycleRendererLua", &XListView::onRecycleRendererLua)
      .Field("onUpdatePost", &XListView::onUpdatePost)
      .Field("onDrawPostRenderer", &XListView::onDrawPostRenderer)
      .Property("template", &XListView::itemTemplate, &XListView::set_itemTemplate, Stored)
      .Property("templateAsset", &XListView::templateAsset, &XListView::set_templateAsset, Stored)
      .Property("dataCount", &XListView::dataCount, &XListView::set_dataCount)
      .Property("layout", &XListView::layout, &XListView::set_layout)
      .Property("horizontalSpacing", &XListView::horizontalSpacing, &XListView::set_horizontalSpacing)
      .Property("verticalSpacing", &XListView::verticalSpacing, &XListView::set_verticalSpacing)
      .Property("velocity", &XListView::velocity, &XListView::set_velocity)
      .Property("itemSize", &XListView::itemSize)
      .Property("GridConstraintCount", &XListView::GridConstraintCount)
      .Property("listItems", &XListView::listItems)
      .Property("scrollOffset", &XListView::scrollOffset)
      .Property("content", &XListView::content)
      .Property("viewRect", &XListView::viewRect)
      .Method("ForceRefresh", &XListView::ForceRefresh)
      .Method("LoadTemplateAsset", &XListView::LoadTemplateAsset)
      .Method("CreateCustomByLua", &XListView::CreateCustomByLua)
      .Method("GetItemRenderer", &XListView::GetItemRenderer)
      .Method("GetItemPositionByIndex", &XListView::GetItemPositionByIndex)
      .Method("ScrollToIndex", &XListView::ScrollToIndex, Defaults(false, 0.0f, 0.0f))
      .Method("ScrollToVisible", &XListView::ScrollToVisible)
      .Method("ClearAll", &XListView::ClearAll)
      .Method("OnUpdate", &XListView::OnUpdate)
      .Method("OnEndDrag", &XListView::OnEndDrag);
  registry.Class<Item>("XGUI.XListView.ListItemRenderer")
      .Constructor<>()
      .Field("offset", &Item::offset)
      .Field("recyclePos", &Item::recyclePos)
      .Property("index", &Item::index)
      .Property("instanceID", &Item::instanceID)
      .Property("sceneObject", &Item::sceneObject)
      .Property("transform", &Item::transform)
      .Method("SetData", &Item::SetData)
      .Method("Destroy", &Item::Destroy);

  registry.Class<XListItemRenderDraw, Component>("XListItemRenderDraw")
      .Field("drawObj", &XListItemRenderDraw::drawObj, Stored)
      .Field("listView", &XListItemRenderDraw::listView, Stored)
      .Field("isTempLimit", &XListItemRenderDraw::isTempLimit, Stored)
      .Field("size", &XListItemRenderDraw::size, Stored)
      .Method("OnBeginDrag", &XListItemRenderDraw::OnBeginDrag)
      .Method("OnDrag", &XListItemRenderDraw::OnDrag)
      .Method("OnEndDrag", &XListItemRenderDraw::OnEndDrag);
}

BINDINGS(ListSnapping) {
  registry.Class<XListViewCenter, Component>("XGUI.XListViewCenter")
      .Field("m_XListView", &XListViewCenter::m_XListView, Private)
      .Field("m_XScrollRect", &XListViewCenter::m_XScrollRect, Private)
      .Field("m_IsBeginDrag", &XListViewCenter::m_IsBeginDrag, Private)
      .Field("m_isInertiaDrag", &XListViewCenter::m_isInertiaDrag, Private)
      .Field("m_scrollVect", &XListViewCenter::m_scrollVect, Private)
      .Field("onFinish", &XListViewCenter::onFinish)
      .Field("isInertia", &XListViewCenter::isInertia, Stored)
      .Field("m_Crossvalue", &XListViewCenter::m_Crossvalue, Stored)
      .Field("OnCenterCallBack", &XListViewCenter::OnCenterCallBack)
      .Field("HorizontalScrollValue", &XListViewCenter::HorizontalScrollValue)
      .Method("ScrollToIndex", &XListViewCenter::ScrollToIndex)
      .Method("Getm_ToIndex", &XListViewCenter::Getm_ToIndex)
      .Method("OnBeginDrag", &XListViewCenter::OnBeginDrag)
      .Method("OnEndDrag", &XListViewCenter::OnEndDrag);

  registry.Enum<XListViewAutoSub::ScrollType>("XListViewAutoSub.ScrollType")
      .Value("horizontal", XListViewAutoSub::ScrollType::horizontal)
      .Value("vertical", XListViewAutoSub::ScrollType::vertical);
  registry.Class<XListViewAutoSub, Component>("XListViewAutoSub")
      .Field("scrollType", &XListViewAutoSub::scrollType, Stored)
      .Field("m_XListView", &XListViewAutoSub::m_XListView, Private)
      .Field("m_XScrollRect", &XListViewAutoSub::m_XScrollRect, Private)
      .Field("smoothTime", &XListViewAutoSub::smoothTime, Stored)
      .Field("isCenter", &XListViewAutoSub::isCenter, Stored)
      .Field("m_IsBeginDrag", &XListViewAutoSub::m_IsBeginDrag, Private)
      .Field("m_IsEndDrag", &XListViewAutoSub::m_IsEndDrag, Private)
      .Field("endVelocity", &XListViewAutoSub::endVelocity, Stored)
      .Field("onFinishCallBack", &XListViewAutoSub::onFinishCallBack)
      .Method("GetIndex", &XListViewAutoSub::GetIndex)
      .Method("ScrollToIndex", &XListViewAutoSub::ScrollToIndex)
      .Method("Getm_ToIndex", &XListViewAutoSub::Getm_ToIndex)
      .Method("OnBeginDrag", &XListViewAutoSub::OnBeginDrag)
      .Method("OnEndDrag", &XListViewAutoSub::OnEndDrag);

  registry.Class<XSlipListView, XListView>("XGUI.XSlipListView")
      .Field("selIdx", &XSlipListView::selIdx, Stored)
      .Field("m_speed", &XSlipListView::m_speed, Stored)
      .Field("onFinishFun", &XSlipListView::onFinishFun)
      .Method("PlayCheckAnim", &XSlipListView::PlayCheckAnim)
      .Method("CloseCheckAnim", &XSlipListView::CloseCheckAnim);
  registry.Class<XTreeView, XListView>("XGUI.XTreeView");
  registry.Class<XTreeNode, Component>("XGUI.XTreeNode")
      .Field("m_XButton", &XTreeNode::m_XButton, Stored)
      .Field("m_Normal", &XTreeNode::m_Normal, Stored)
      .Field("m_NormalSelect", &XTreeNode::m_NormalSelect, Stored)
      .Field("m_NormalLabel", &XTreeNode::m_NormalLabel, Stored)
      .Field("m_ChildNormal", &XTreeNode::m_ChildNormal, Stored)
      .Field("m_ChildNormalSelect", &XTreeNode::m_ChildNormalSelect, Stored)
      .Field("m_ChildLabel", &XTreeNode::m_ChildLabel, Stored)
      .Method("ChangeState", &XTreeNode::ChangeState);
}

}  // namespace waystone
