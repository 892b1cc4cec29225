/*
 * Runs a carousel over a horizontal list, and glides a scroll rectangle to a chosen object. Each
 * update measures how far the shown items are from the middle of the viewport, and takes from that
 * the scale of a child and the drawing order. The end of a drag uses the same measure to pick an
 * index, which is clamped, scrolled to and then reported. The viewport is found late and kept, so
 * measuring has to follow a successful `FindViewport`. The second component works alone: it turns
 * the offset between two middles into a normalized scroll position and tweens towards it.
 */
#include "ui/framework/scroll_aids/xscro_rect_aid.h"

#include "engine/tween/tweens.h"
#include "ui/framework/lists/item_pool.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

void XScroRectAid::OnWake() {
  m_XListView = GetComponent<XListView>();
  m_XScrollRect = GetComponent<XScrollRect>();
  if (m_XScrollRect) {
    m_content = m_XScrollRect->content;
    // Targets are left unclamped, so that the first and the last item can come to the middle.
    m_XScrollRect->checkScrollValid = false;
  }
}

// The list finds its viewport when it starts, which may come after this wakes.
bool XScroRectAid::FindViewport() {
  if (!m_viewRect && m_XListView) m_viewRect = m_XListView->viewRect();
  return static_cast<bool>(m_viewRect);
}

// Reads `m_viewRect` unchecked, so callers run `FindViewport` first. Subtracting the rectangle's
// own x moves the origin from the pivot to the left edge: in a view 600 wide with a central pivot,
// rect x is -300 and a local x of 0 becomes 300.
float XScroRectAid::MiddleOf(const RectTransform& item) const {
  const Vector2 size = item.rect().size();
  const Vector3 world = item.TransformPoint({size.x / 2, size.y / 2, 0});
  return m_viewRect->InverseTransformPoint(world).x - m_viewRect->rect().x;
}

// With `mulriple` 1.5, `rangeValue` 10 and `half` 300, a distance of 5 gives 1.5. At 150 it gives
// 1 unbuffered, and 1.5 - 0.25 - 0.1 = 1.15 buffered. The test on `half` keeps a view without
// width from dividing by zero.
float XScroRectAid::ScaleGoal(float distance, float half) const {
  if (distance < rangeValue) return mulriple;
  if (!IsBuffer) return 1;
  return half > 0 ? mulriple - distance * ((mulriple - 1) / half) - c_BufferDrop : mulriple - c_BufferDrop;
}

void XScroRectAid::OnUpdate() {
  if (!m_XListView || !FindViewport()) return;
  const float half = m_viewRect->rect().width * 0.5f;
  // The keys are gathered first and each item is looked up again, so an index that no longer has
  // an item is skipped.
  TakeKeys(m_XListView->listItems(), m_Keys);
  for (const int index : m_Keys) {
    const XListView::Item item = m_XListView->GetItemRenderer(index);
    if (!item || !item->transform()) continue;
    const float distance = std::abs(MiddleOf(*item->transform()) - half);
    if (const Handle<Transform> child = item->transform()->Find(Target)) {
      const float goal = ScaleGoal(distance, half);
      // Each update covers a fifth of what is left: from 1 towards 1.5 the scale goes 1.1, then
      // 1.18.
      child->set_localScale(Lerp(child->localScale(), Vector3::one * goal, c_Approach));
    }
    if (!IsOverlay || distance >= rangeValue) continue;
    Transform& shown = item->sceneObject()->transform();
    // The middle item must be last before its neighbours are stacked below it. With items 0 to 4
    // and 2 in the middle, the children end up in the order 0, 1, 4, 3, 2. The sibling index is
    // read anew for the second walk, since the first one moves children.
    shown.SetAsLastSibling();
    SetSiblingRight(shown.GetSiblingIndex(), index);
    SetSiblingLeft(shown.GetSiblingIndex(), index);
  }
}

void XScroRectAid::SetSiblingRight(int idx, int key) { StackFrom(idx, key, -1); }

void XScroRectAid::SetSiblingLeft(int idx, int key) { StackFrom(idx, key, 1); }

// Each neighbour goes just below the one before it; the walk ends at the first index not shown.
void XScroRectAid::StackFrom(int idx, int key, int step) {
  if (!m_XListView) return;
  for (int next = key + step;; next += step) {
    const XListView::Item item = m_XListView->GetItemRenderer(next);
    if (!item || !item->sceneObject()) return;
    Transform& shown = item->sceneObject()->transform();
    shown.SetSiblingIndex(std::max(idx - 1, 0));
    // The next neighbour is placed from where this one really landed, which the floor of 0 can
    // make differ from `idx - 1`.
    idx = shown.GetSiblingIndex();
  }
}

void XScroRectAid::OnBeginDrag(PointerEventData& /*event*/) {
  if (onBeginDragHandler) onBeginDragHandler();
}

// Without `isAdsorb` or a list nothing is searched, and the event carries the index kept from
// before, 0 at first.
void XScroRectAid::OnEndDrag(PointerEventData& /*event*/) {
  if (isAdsorb && m_XListView) {
    CalculateIndex();
    // The upper bound is applied first, so an empty list, with a bound of -1, still ends at 0.
    m_index = std::max(0, std::min(m_index, m_XListView->dataCount() - 1));
    ScrollToIndex(m_index, c_AdsorbTime);
  }
  onEndDragHandler.Invoke(m_index);
}

void XScroRectAid::CalculateIndex() {
  if (!FindViewport()) return;
  // With no item shown there is nothing to measure, so the sign of the content's position tells
  // which end is meant. For an empty list `last` is -1, which the caller clamps.
  if (m_XListView->listItems().size() == 0) {
    const Vector3 at = m_content ? m_content->localPosition() : Vector3::zero;
    const int last = m_XListView->dataCount() - 1;
    if (m_XListView->layout() == XListView::ListLayout::Horizontal) m_index = at.x >= 0 ? 0 : last;
    if (m_XListView->layout() == XListView::ListLayout::Vertical) m_index = at.y < 0 ? 0 : last;
    return;
  }
  const float half = m_viewRect->rect().width * 0.5f;
  // Starting from half the width, an item counts only if its middle lies inside the view. If none
  // does, `m_index` stays as it was; on a tie the item visited first is kept.
  float nearest = half;
  for (const auto& [index, item] : m_XListView->listItems()) {
    if (!item->transform()) continue;
    if (const float distance = std::abs(MiddleOf(*item->transform()) - half); distance < nearest) {
      nearest = distance;
      m_index = index;
    }
  }
}

void XScroRectAid::ScrollToIndex(int index, float smoothTime) {
  if (!m_XListView || !m_XScrollRect) return;
  Vector2 target = m_XListView->GetItemPositionByIndex(index);
  // Half the view less half an item centres it: a view of 600 and an item of 200 add 200.
  if (m_XListView->viewRect())
    target.x += m_XListView->viewRect()->rect().width / 2 - m_XListView->itemSize().x / 2;
  m_XScrollRect->ScrollToPosition(target, smoothTime);
}

void XScroRectAid::OnDestroy() {
  onBeginDragHandler = nullptr;
  DropEvents(onEndDragHandler);
}

void XScrollViewNevigation::Init() {
  // The scroll rectangle is settled first, because its transform is taken from it on the next
  // line.
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  if (!mScrollRectTransform && scrollRect) mScrollRectTransform = scrollRect->transform().asRect();
  if (!viewport) {
    if (const Handle<Transform> found = transform().Find("Viewport")) viewport = found->asRect();
  }
  if (!content) {
    if (const Handle<Transform> found = transform().Find("Viewport/Content")) content = found->asRect();
  }
}

namespace {

/// The world point at the middle of a rectangle.
Vector3 ConvertLocalPosToWorldPos(const RectTransform& rect) {
  // The local position is that of the pivot, in the parent's space. A pivot of (0, 0) and a size
  // of 100 by 40 add (50, 20) to reach the middle, and the parent then converts the sum.
  const Vector2 size = rect.rect().size();
  const Vector2 pivot = rect.pivot();
  const Vector3 local =
      rect.localPosition() + Vector3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
  const Handle<Transform> parent = rect.parent();
  return parent ? parent->TransformPoint(local) : local;
}

// Turns a distance into a share of the scrollable range: -150 with content 1000 and a view of 400
// gives -0.25. Content as long as the view has no range, and gives 0 in place of a division by
// zero.
float StepAlong(float apart, float contentLength, float viewLength) {
  const float range = contentLength - viewLength;
  return range != 0 ? apart / range : 0;
}

}  // namespace

void XScrollViewNevigation::Nevigate(Handle<SceneObject> obj, float speedTime, Callback<void()> cb) {
  // When any piece is missing nothing glides, and `cb` is not called either.
  if (!obj || !scrollRect || !viewport || !content || !mScrollRectTransform) return;
  const RectTransform* target = obj->transform().asRect();
  if (!target) return;
  // Both middles are brought into the scroll rectangle's space, so the difference is in one unit.
  // A target 150 to the right gives -150; with a step of -0.25, a position of 0.5 becomes 0.75.
  const Vector3 apart = mScrollRectTransform->InverseTransformPoint(ConvertLocalPosToWorldPos(*viewport)) -
                        mScrollRectTransform->InverseTransformPoint(ConvertLocalPosToWorldPos(*target));
  const Vector2 contentSize = content->rect().size();
  const Vector2 viewSize = viewport->rect().size();
  const Vector2 step{StepAlong(apart.x, contentSize.x, viewSize.x),
                     StepAlong(apart.y, contentSize.y, viewSize.y)};
  const Vector2 from = scrollRect->normalizedPosition();
  // Near an end the clamp wins, so the object comes as close to the middle as the content allows.
  const Vector2 goal{Clamp01(from.x - step.x), Clamp01(from.y - step.y)};
  // The tween holds this handle by value and tests it at each step, so changing the field does not
  // redirect a glide under way.
  const Handle<ScrollRect> glided = scrollRect;
  const TweenPtr tween =
      Tweens::Value(0, 1, speedTime, {this, [glided, from, goal](float t) {
                                        if (glided)
                                          glided->set_normalizedPosition(LerpUnclamped(from, goal, t));
                                      }});
  if (cb) tween->OnComplete(std::move(cb));
}

}  // namespace waystone
