/*
 * Registers the ring views and their three slot records under string names. The size, scale and
 * offset settings appear twice: as bare fields, and as properties whose setters also lay the ring
 * out again.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/carousels/xrotation_page_view.h"

namespace waystone {

BINDINGS(RotationPageViews) {
  using View = XRotationPageView;

  registry.Class<View::ItemPosData>("XRotationPageView.ItemPosData")
      .Constructor<>()
      .Field("X", &View::ItemPosData::X)
      .Field("ScareTimes", &View::ItemPosData::ScareTimes)
      .Field("Order", &View::ItemPosData::Order);
  registry.Class<View::ItemIdData>("XRotationPageView.ItemIdData")
      .Constructor<>()
      .Field("Id", &View::ItemIdData::Id);
  registry.Class<View::ItemPageData>("XRotationPageView.ItemPageData")
      .Constructor<>()
      .Field("item", &View::ItemPageData::item)
      .Field("index", &View::ItemPageData::index);

  // The fixed positions, tween duration and wait need no setter, because itemDoMove reads them at
  // each move. Writing m_selectItemIndex turns nothing by itself, but it changes which way the
  // next ScrollToIndex turns.
  registry.Class<View, Component>("XRotationPageView")
      .Field("m_itemSize", &View::m_itemSize, Stored | Private)
      .Field("m_scareMax", &View::m_scareMax, Stored | Private)
      .Field("m_scareMin", &View::m_scareMin, Stored | Private)
      .Field("m_offSetX", &View::m_offSetX, Stored | Private)
      .Field("m_deltaX", &View::m_deltaX)
      .Field("m_itemCount", &View::m_itemCount)
      .Field("m_selectItemIndex", &View::m_selectItemIndex)
      .Field("m_XListView", &View::m_XListView, Stored | Private)
      .Field("m_itemPosList", &View::m_itemPosList)
      .Field("m_itemPageList", &View::m_itemPageList)
      .Field("m_itemIdList", &View::m_itemIdList)
      .Field("m_itemConstPosList", &View::m_itemConstPosList, Stored)
      .Field("m_tweenDuration", &View::m_tweenDuration, Stored)
      .Field("m_tweenWait", &View::m_tweenWait, Stored)
      .Field("onTweenStartCallBack", &View::onTweenStartCallBack)
      .Field("onTweenEndCallBack", &View::onTweenEndCallBack)
      .Property("itemSize", &View::itemSize, &View::set_itemSize)
      .Property("scareMax", &View::scareMax, &View::set_scareMax)
      .Property("scareMin", &View::scareMin, &View::set_scareMin)
      .Property("offSetX", &View::offSetX, &View::set_offSetX)
      .Property("onEndDragHandler", &View::onEndDragHandler)
      .Static("GetX", &View::GetX)
      .Static("GetScaraTimes", &View::GetScaraTimes)
      .Method("ScrollToIndex", &View::ScrollToIndex)
      .Method("OnDrag", &View::OnDrag)
      .Method("OnEndDrag", &View::OnEndDrag);
  // Only the new callback is listed. ScrollToIndex is virtual, so the member pointer registered
  // for the base still reaches this class's override; an index given through it counts from 1 here
  // and from 0 in the base.
  registry.Class<XRotationPageView2, View>("XRotationPageView2")
      .Field("onInitCallBack", &XRotationPageView2::onInitCallBack);
}

}  // namespace waystone
