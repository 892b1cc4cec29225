/*
 * Describes the gift grid and its item record to scripts. The view's private counts and item size
 * appear twice: as properties that go through getters and setters, and as raw fields under their
 * member names. The template is split into two properties, one for its object and one for its
 * asset name.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/gifts/xgift_view.h"

namespace waystone {

BINDINGS(GiftViews) {
  registry.Class<GiftItemRenderer, XListView::ListItemRenderer>("XGUI.GiftItemRenderer")
      .Constructor<>()
      .Field("isAnimationStart", &GiftItemRenderer::isAnimationStart);

  // Changing dataCount or totalRow counts the lines again and may take items back, while
  // m_DataCount and m_TotalRow change the number alone, and the lines wait for OnStart or a
  // setter. Setting templateAsset stores the name only; LoadTemplateAsset does the loading.
  registry.Class<XGiftView, XView>("XGUI.XGiftView")
      .Property("template", &XGiftView::itemTemplate, &XGiftView::set_itemTemplate, Stored)
      .Property("templateAsset", &XGiftView::templateAsset, &XGiftView::set_templateAsset, Stored)
      .Property("dataCount", &XGiftView::dataCount, &XGiftView::set_dataCount)
      .Property("totalRow", &XGiftView::totalRow, &XGiftView::set_totalRow)
      .Property("itemSize", &XGiftView::itemSize, &XGiftView::set_itemSize)
      .Field("m_DataCount", &XGiftView::m_DataCount, Stored | Private)
      .Field("m_TotalRow", &XGiftView::m_TotalRow, Stored | Private)
      .Field("m_itemSize", &XGiftView::m_itemSize, Stored | Private)
      .Field("m_Size", &XGiftView::m_Size, Stored)
      .Field("m_DelayTime", &XGiftView::m_DelayTime, Stored)
      .Field("m_FastDelayTime", &XGiftView::m_FastDelayTime, Stored)
      .Field("m_FastCount", &XGiftView::m_FastCount, Stored)
      .Field("m_RecycleDeActive", &XGiftView::m_RecycleDeActive, Stored)
      .Field("m_ScrollView", &XGiftView::m_ScrollView, Stored)
      .Field("IsAnimationEnd", &XGiftView::IsAnimationEnd)
      .Field("onUpdateRenderer", &XGiftView::onUpdateRenderer)
      .Field("onRecycleRenderer", &XGiftView::onRecycleRenderer)
      .Field("onCreateRenderer", &XGiftView::onCreateRenderer)
      .Field("onUpdateRendererLua", &XGiftView::onUpdateRendererLua)
      .Field("onRecycleRendererLua", &XGiftView::onRecycleRendererLua)
      .Method("PlayGiftAnim", &XGiftView::PlayGiftAnim)
      .Method("LoadTemplateAsset", &XGiftView::LoadTemplateAsset)
      .Method("ClearAll", &XGiftView::ClearAll);
}

}  // namespace waystone
