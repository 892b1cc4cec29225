/*
 * Moves a list's view to an item and reports where a dragged item was dropped. ScrollToIndex
 * stores a request that DelayScroll carries out once no recalculation is due, while
 * ScrollToVisible works from the geometry and scrolls at once. Both end in the scroll rect's
 * ScrollToPosition. When a drag ends, one of two plans works out the old and the new index and
 * passes them to onDrawPostRenderer.
 */
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "ui/framework/lists/xlist_item_render_draw.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

/// Turns an offset in the content into the content position that brings it to the view's start.
constexpr Vector2 c_ScrollSigns{-1, 1};

/// How many places a drag of `distance` toward the later items passes. Exactly half an item counts
/// as one in a column, and as none in a row.
int PlacesPassed(float distance, float itemLength, int axis) {
  const float beyondHalf = std::abs(distance) - itemLength / 2;
  // With items of 100, a drag of 149 is 99 beyond half and passes floor(0.99) + 1 = 1 place; one
  // of -260 passes -3. The length check also keeps a zero out of the division below.
  if (itemLength <= 0 || beyondHalf < 0 || (beyondHalf == 0 && axis == 0)) return 0;
  return Truncate(Sign(distance) * (std::floor(beyondHalf / itemLength) + 1));
}

Handle<XListItemRenderDraw> DraggableAt(Handle<SceneObject> object) {
  return object ? object->GetComponentInParent<XListItemRenderDraw>() : nullptr;
}

}  // namespace

void XListView::set_velocity(Vector2 velocity) {
  if (xScrollRect) xScrollRect->velocity = velocity;
}

Vector2 XListView::GetItemPositionByIndex(int index) const {
  Vector2 position;
  if (index < 0 || index >= m_DataCount) return position;
  if (!isCustom()) {
    const ListGeometry lines = geometry();
    position[lines.axis] = lines.OffsetOf(index)[lines.axis] * c_ScrollSigns[lines.axis];
  } else if (const Item item = GetItemRenderer(index); item && item->transform()) {
    position =
        item->transform()->rect().size() / 2 + Scale(item->transform()->localPosition().xy(), c_ScrollSigns);
  }
  return position;
}

void XListView::ScrollToIndex(int index, float smoothTime, bool center, float offsetX, float offsetY) {
  if (!xScrollRect) return;
  Vector2 target = GetItemPositionByIndex(index);
  if (center && m_Viewport) {
    // With a view of 300 and an item of 100 the margin is 100: an item at offset 500 gets x = -400
    // or y = 400, which leaves 100 of the view before it.
    const Vector2 margin = (m_Viewport->rect().size() - m_ItemSize) / 2;
    if (m_ListLayout != ListLayout::Vertical) target.x += margin.x;
    if (m_ListLayout != ListLayout::Horizontal) target.y -= margin.y;
  }
  m_ScrollPos = target + Vector2(offsetX, offsetY);
  m_ScrollTime = smoothTime;
  m_IsScroll = true;
  DelayScroll();
}

void XListView::DelayScroll() {
  // The order matters: while a recalculation is due, m_IsScroll is not cleared, so the request
  // waits for a later call.
  if (m_Recalculate || !std::exchange(m_IsScroll, false)) return;
  if (xScrollRect) xScrollRect->ScrollToPosition(m_ScrollPos, m_ScrollTime);
}

void XListView::ScrollToVisible(int index, float smoothTime) {
  if (!xScrollRect || !m_Content || !m_Viewport) return;
  // With a view of 300, an item of 100 at offset 500 is fully shown from 300 to 500. A view at 0
  // goes to 300, one at 600 goes back to 500, and one at 350 stays.
  const ListGeometry lines = geometry();
  const int axis = lines.axis;
  Vector2 position = m_Content->anchoredPosition();
  const float scrolled = position[axis] * c_ScrollSigns[axis];
  const float start = lines.OffsetOf(index)[axis];
  // Of an item that is longer than the view, its start is shown.
  const float wanted =
      std::min(start, std::max(scrolled, start + m_ItemSize[axis] - m_Viewport->rect().size()[axis]));
  if (wanted == scrolled) return;
  position[axis] = wanted * c_ScrollSigns[axis];
  xScrollRect->ScrollToPosition(position, smoothTime);
}

void XListView::OnEndDrag(PointerEventData& event) {
  if (!isOpenDraw) return;
  OnEndDrag_Plan == ePlan_OnEndDrag::planA ? OnEndDrag_planA() : OnEndDrag_planB(event);
}

void XListView::OnEndDrag_planA() {
  if (m_ListLayout != ListLayout::Horizontal && m_ListLayout != ListLayout::Vertical) return;
  const int axis = geometry().axis;
  for (const auto& [shownAt, item] : m_ListItems) {
    const auto draggable =
        item->sceneObject() ? item->sceneObject()->GetComponent<XListItemRenderDraw>() : nullptr;
    const RectTransform* dragged = draggable ? draggable->draggedRect() : nullptr;
    if (!dragged || dragged->anchoredPosition()[axis] == 0) continue;
    const int from = shownAt;
    const int places =
        PlacesPassed(-dragged->anchoredPosition()[axis] * c_ScrollSigns[axis], draggable->size[axis], axis);
    // Item 3 of a column, 100 high and dragged to y = -150, has passed two places and is reported
    // as 3 and 5. The sum is made in 64 bits, so it cannot overflow before Saturate.
    return FireGuarded(onDrawPostRenderer, from, Saturate(int64_t{from} + places));
  }
}

void XListView::OnEndDrag_planB(const PointerEventData& event) {
  const auto dragged = DraggableAt(event.pointerDrag);
  const auto target = DraggableAt(event.pointerEnter);
  if (!dragged || !target) return;
  // This plan takes the objects' names as indexes; a name that is no number counts as 0.
  const int from = ParseInt(dragged->name()).value_or(0);
  const int to = ParseInt(target->name()).value_or(0);
  if (from < 0 || to < 0) {
    Log::Warning(
        Format("OnEndDrag_planB dragName = >  ={0} targetName = > ={1}", dragged->name(), target->name()));
  } else {
    onDrawPostRenderer.Invoke(from, to);
  }
}

}  // namespace waystone
