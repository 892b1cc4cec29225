/*
 * Describes the two scroll components to the reflection registry, each under a string name with
 * its fields and methods. The names repeat the members' own spellings, so a member renamed in C++
 * has to keep its string here for callers that look it up by name.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/scroll_aids/xscro_rect_aid.h"

namespace waystone {

BINDINGS(ScrollAids) {
  // `onEndDragHandler` goes through a getter that returns the event by reference and has no
  // setter, so listeners join the aid's own event.
  registry.Class<XScroRectAid, Component>("XScroRectAid")
      .Field("Target", &XScroRectAid::Target, Stored)
      .Field("IsOverlay", &XScroRectAid::IsOverlay, Stored)
      .Field("IsBuffer", &XScroRectAid::IsBuffer, Stored)
      .Field("mulriple", &XScroRectAid::mulriple, Stored)
      .Field("rangeValue", &XScroRectAid::rangeValue, Stored)
      .Field("isAdsorb", &XScroRectAid::isAdsorb, Stored)
      .Field("onBeginDragHandler", &XScroRectAid::onBeginDragHandler)
      .Field("m_index", &XScroRectAid::m_index, Private)
      .Property("onEndDragHandler",
                [](XScroRectAid& aid) -> XScroRectAid::ScroRectEventLua& { return aid.onEndDragHandler; })
      .Method("ScrollToIndex", &XScroRectAid::ScrollToIndex)
      .Method("SetSiblingRight", &XScroRectAid::SetSiblingRight)
      .Method("SetSiblingLeft", &XScroRectAid::SetSiblingLeft)
      .Method("OnUpdate", &XScroRectAid::OnUpdate)
      .Method("OnBeginDrag", &XScroRectAid::OnBeginDrag)
      .Method("OnDrag", &XScroRectAid::OnDrag)
      .Method("OnEndDrag", &XScroRectAid::OnEndDrag);

  // `Init` stays out of the table: it runs at wake and fills only the references that are still
  // empty, so one set earlier wins.
  registry.Class<XScrollViewNevigation, Component>("XScrollViewNevigation")
      .Field("scrollRect", &XScrollViewNevigation::scrollRect, Stored)
      .Field("viewport", &XScrollViewNevigation::viewport, Stored)
      .Field("content", &XScrollViewNevigation::content, Stored)
      .Field("mScrollRectTransform", &XScrollViewNevigation::mScrollRectTransform, Stored)
      .Method("Nevigate", &XScrollViewNevigation::Nevigate);
}

}  // namespace waystone
