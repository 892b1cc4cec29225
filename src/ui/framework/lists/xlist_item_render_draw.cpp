/*
 * Moves part of an item along with the pointer and, on release, informs the list before the part
 * returns to its resting place.
 */
#include "ui/framework/lists/xlist_item_render_draw.h"

#include "engine/canvas/hits/rect_utility.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

constexpr Vector2 c_LimitMin{-202, 0.5f};
constexpr Vector2 c_LimitMax{-198, 1};

// Both bounds are exclusive and z is not looked at: (-200, 0.75) passes, (-202, 0.75) does not.
bool IsWithinLimit(Vector3 point) {
  return point.x > c_LimitMin.x && point.x < c_LimitMax.x && point.y > c_LimitMin.y && point.y < c_LimitMax.y;
}

}  // namespace

void XListItemRenderDraw::OnStart() {
  if (listView) listView->isOpenDraw = true;
}

void XListItemRenderDraw::OnBeginDrag(PointerEventData& /*event*/) {
  if (!drawObj) drawObj = sceneObject();
}

void XListItemRenderDraw::OnDrag(PointerEventData& event) {
  if (!drawObj) return;
  Transform& dragged = drawObj->transform();
  const auto point = RectUtility::ScreenPointToWorldPoint(dragged, event.position, event.pressEventCamera());
  if (point && (!isTempLimit || IsWithinLimit(*point))) dragged.set_position(*point);
}

void XListItemRenderDraw::OnEndDrag(PointerEventData& event) {
  // The list comes first, while the part still lies where it was dropped; the reset below wipes
  // out that offset.
  if (listView) listView->OnEndDrag(event);
  if (RectTransform* dragged = draggedRect()) dragged->set_anchoredPosition(Vector2::zero);
}

}  // namespace waystone
