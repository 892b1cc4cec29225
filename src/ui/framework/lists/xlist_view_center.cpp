/*
 * Picks the listed item closest to the view's centre and has the list glide to it. With inertia
 * on, a drag end arms the scroll listener, which picks once the position barely changes; without
 * it, the drag end picks directly. Enabling the component also runs the pick.
 */
#include "ui/framework/lists/xlist_view_center.h"

#include <limits>

#include "engine/input/input.h"
#include "ui/framework/lists/scroll_listening.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

// No change at all doesn't count, as an axis that the list doesn't scroll along has none from the
// start.
bool NearlyStopped(float change, float below) { return change != 0 && std::abs(change) < below; }

}  // namespace

void XListViewCenter::OnWake() {
  m_XListView = GetComponent<XListView>();
  m_XScrollRect = GetComponent<XScrollRect>();
  if (!m_XScrollRect) return;
  m_XScrollRect->checkScrollValid = isInertia;
  ListenToScroll(m_XScrollRect.Get(), *this, {this, &XListViewCenter::OnValueChanged});
}

void XListViewCenter::OnValueChanged(Vector2 position) {
  HorizontalScrollValue = Input::GetAxis("Mouse X");
  const Vector2 change = position - m_scrollVect;
  if (m_isInertiaDrag && isInertia &&
      (NearlyStopped(change.x, c_NearlyStopped) || NearlyStopped(change.y, c_NearlyStopped))) {
    // Disarmed before the glide, whose own small changes would otherwise centre again.
    m_isInertiaDrag = false;
    Recenter();
  }
  m_scrollVect = position;
}

void XListViewCenter::OnBeginDrag(PointerEventData& /*event*/) { m_IsBeginDrag = true; }

void XListViewCenter::OnEndDrag(PointerEventData& /*event*/) {
  if (isInertia) {
    m_isInertiaDrag = true;
  } else if (m_IsBeginDrag) {
    Recenter();
    m_IsBeginDrag = false;
  }
}

void XListViewCenter::Recenter() {
  if (!m_XScrollRect || !m_XListView || !m_XListView->viewRect()) return;
  const Vector2 coasting = m_XScrollRect->velocity * 0.1f;
  const Vector2 half = m_XListView->viewRect()->rect().size() * 0.5f;
  const Vector2 offset = m_XListView->scrollOffset();
  // In the content's coordinates, y up, moved on by a tenth of the velocity towards where the view
  // is heading.
  const Vector2 reference = Vector2(-offset.x, offset.y) - coasting;
  const float across = HorizontalScrollValue > 0 ? 1 - m_Crossvalue : m_Crossvalue;

  int nearest = -1;
  float shortest = std::numeric_limits<float>::infinity();
  for (const auto& [index, item] : m_XListView->listItems()) {
    const RectTransform* rect = item->transform().Get();
    if (!rect) continue;
    const Vector2 size = rect->rect().size();
    const Vector3 at = rect->localPosition();
    const Vector2 point{across * size.x + at.x, at.y - 0.5f * size.y};
    // Zero at the centre: with a view 400 wide, scrolled by 120 and at rest, an item 100 wide at x
    // 270 has its middle at 320, and 320 - 120 - 200 is 0.
    const Vector2 apart = Vector2(point.x - reference.x, std::abs(point.y - reference.y)) - half;
    if (const float distance = Dot(apart, apart); distance < shortest) {
      shortest = distance;
      nearest = index;
    }
  }
  m_XScrollRect->StopMovement();
  // With nothing listed the index is -1, which goes to the list and the callback as it is.
  ScrollToIndex(nearest, c_CenterSmoothTime);
}

void XListViewCenter::ScrollToIndex(int index, float smoothTime) {
  m_ToIndex = index;
  if (m_XListView) m_XListView->ScrollToIndex(index, smoothTime, true, 0, 0);
  if (OnCenterCallBack) OnCenterCallBack(m_ToIndex);
}

void XListViewCenter::OnDestroy() {
  StopListeningToScroll(m_XScrollRect.Get(), *this);
  OnCenterCallBack = nullptr;
  onFinish = nullptr;
}

}  // namespace waystone
