/*
 * Waits for a drag to end and for the scroll to be slow before it snaps. A slow release snaps at
 * once; after a faster one both drag flags stay set, and the scroll listener snaps when the speed
 * has fallen. Snapping turns the scroll distance into an index and hands it to the list.
 */
#include "ui/framework/lists/xlist_view_auto_sub.h"

#include "ui/framework/lists/scroll_listening.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

void XListViewAutoSub::OnWake() {
  m_XListView = GetComponent<XListView>();
  m_XScrollRect = GetComponent<XScrollRect>();
  ListenToScroll(m_XScrollRect.Get(), *this, {this, &XListViewAutoSub::OnValueChanged});
}

float XListViewAutoSub::normalized() const { return m_XScrollRect->normalizedPosition()[axis()]; }

float XListViewAutoSub::speed() const { return std::abs(m_XScrollRect->velocity[axis()] * 0.1f); }

void XListViewAutoSub::OnBeginDrag(PointerEventData& /*event*/) {
  m_IsBeginDrag = true;
  m_IsEndDrag = false;
}

void XListViewAutoSub::OnEndDrag(PointerEventData& /*event*/) {
  m_IsEndDrag = true;
  if (!m_IsBeginDrag || !sceneObject().activeInHierarchy() || !m_XScrollRect) return;
  const float at = normalized();
  if (at > 0 && at < 1 && speed() <= endVelocity) AutoSub();
}

void XListViewAutoSub::OnValueChanged(Vector2 /*position*/) {
  if (!m_IsBeginDrag || !m_IsEndDrag || !sceneObject().activeInHierarchy()) return;
  const float at = normalized();
  if (speed() <= endVelocity && at >= c_SnapFrom && at <= c_SnapTo) AutoSub();
}

void XListViewAutoSub::AutoSub() {
  // Cleared first, or the changes of the glide itself could set off another snap.
  m_IsBeginDrag = m_IsEndDrag = false;
  m_XScrollRect->StopMovement();
  ScrollToIndex(GetIndex());
}

int XListViewAutoSub::GetIndex() const {
  if (!m_XListView || !m_XListView->content() || !m_XListView->itemTemplate()) return 0;
  const RectTransform* item = m_XListView->itemTemplate()->transform().asRect();
  if (!item) return 0;
  const float spacing = axis() == 0 ? m_XListView->horizontalSpacing() : m_XListView->verticalSpacing();
  const float pitch = std::abs(item->sizeDelta()[axis()]) + spacing;
  // Written as a negation so that a pitch that is not a number also ends here.
  if (!(pitch > 0)) return 0;
  const int line = RoundToInt(std::abs(m_XListView->content()->anchoredPosition()[axis()]) / pitch);
  const bool isGrid = m_XListView->layout() == XListView::ListLayout::Grid;
  return isGrid ? Saturate(int64_t{line} * m_XListView->GridConstraintCount()) : line;
}

void XListViewAutoSub::ScrollToIndex(int index) {
  m_ToIndex = index;
  if (m_XListView) m_XListView->ScrollToIndex(index, smoothTime, isCenter, 0, 0);
  if (onFinishCallBack) onFinishCallBack(m_ToIndex);
}

}  // namespace waystone
