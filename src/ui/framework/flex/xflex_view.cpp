/*
 * Lays out and recycles the items of a vertical list. A refresh measures the items on the
 * template, stacks the results as rectangles and sizes the content to their sum. It then sets a
 * flag, as scrolling does, and the next update walks the rectangles, giving instances to items
 * that came into view and parking those that left. One pool holds the instances made, the other
 * those free for use. Script listeners run inside these loops and may change the list, so counts
 * and handles are looked up again after them.
 */
#include "ui/framework/flex/xflex_view.h"

#include "engine/base/format.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/objects/destruction.h"
#include "engine/objects/frame.h"
#include "ui/framework/lists/scroll_listening.h"

namespace waystone {
namespace {

constexpr Vector2 c_TopLeft{0, 1};

// Anchors and pivot in one corner make positions count from the top left: y is 0 at the top and
// negative below, which the item positions and the view test rely on.
void PinToTopLeft(RectTransform& rect) {
  rect.set_anchorMin(c_TopLeft);
  rect.set_anchorMax(c_TopLeft);
  rect.set_pivot(c_TopLeft);
}

}  // namespace

void FlexItemRenderer::SetData(int index, Handle<SceneObject> sceneObject) {
  m_Index = index;
  m_SceneObject = sceneObject;
  m_Transform = sceneObject ? sceneObject->transform().asRect() : nullptr;
  // Kept as a number, so the id can still be reported when the object is gone.
  m_InstanceID = sceneObject.instanceId();
}

void FlexItemRenderer::SetPos(Vector2 at, int index) {
  offset = at;
  m_Index = index;
  if (m_SceneObject) m_SceneObject->transform().set_localPosition({at.x, at.y, 0});
}

void FlexItemRenderer::Destroy() const { waystone::Destroy(m_SceneObject); }

void XFlexView::OnWake() {
  if (!scrollRect) scrollRect = GetComponent<XScrollRect>();
  m_transform = sceneObject().GetOrAddComponent<RectTransform>();
  if (!scrollRect) {
    XLogger::ERROR(
        Format("XFlexView \"{0}\" has no scroll rectangle and shows nothing", sceneObject().name()));
    return;
  }
  ListenToScroll(scrollRect.Get(), *this, {this, &XFlexView::OnScrollValueChanged});
  if (RectTransform* inner = content()) {
    PinToTopLeft(*inner);
    curScrollPos = inner->anchoredPosition();
  }
  CalcRect();
  m_Recalculate = true;
}

RectTransform* XFlexView::content() const { return scrollRect ? scrollRect->content.Get() : nullptr; }

// UpdateItem uses the height: a size of 200 by 300 gives a rectangle from y -300 up to 0. The view
// calls this at wake, so a later resize needs another call.
void XFlexView::CalcRect() {
  const Vector2 size = m_transform ? m_transform->sizeDelta() : Vector2::zero;
  s_viewRect = Rect(0, -size.y, size.x, size.y);
}

// Exactly 0 or 1 is an end the content rests at, which shows nothing new.
void XFlexView::OnScrollValueChanged(Vector2 value) {
  if (totalCount > 0 && value.y != 0 && value.y != 1) m_Recalculate = true;
}

void XFlexView::Init() {
  if (!m_Template) {
    XLogger::ERROR("XFlexView.Init: there is no template to measure on");
    return;
  }
  m_Template->SetActive(false);
  if (RectTransform* rect = m_Template->transform().asRect()) PinToTopLeft(*rect);
  if (contentRenderer) return;
  contentRenderer = std::make_shared<FlexItemRenderer>();
  // The index -1 tells creation listeners that this is the template, whose id onRefreshRendererLua
  // will send.
  contentRenderer->SetData(-1, m_Template);
  FireGuarded(onCreateRenderer, contentRenderer);
}

void XFlexView::ForceRefresh() {
  if (totalCount <= 0) return;
  if (totalCount > c_MaxItems)
    throw Error("XFlexView: {0} items are more than the {1} that it measures", totalCount, c_MaxItems);
  if (!contentRenderer || !contentRenderer->sceneObject() || !content()) {
    XLogger::ERROR(
        "XFlexView.ForceRefresh: Init has not run, or there is no template or content to measure in");
    return;
  }
  CalcContentSize();
  m_Recalculate = true;
}

void XFlexView::CalcContentSize() {
  // Dropped before parking, so that no rectangle still holds an instance that the pool hands out
  // again.
  ItemRects.clear();
  ParkInstances();
  RectTransform& inner = *content();
  SceneObject& measure = *contentRenderer->sceneObject();
  const float w = inner.sizeDelta().x;
  float y = 0;
  measure.SetActive(true);
  // Counted again each time: a listener may change the count or the template.
  for (int k = 0; k < totalCount && contentRenderer->sceneObject(); ++k) {
    FireGuarded(onRefreshRendererLua, measure.instanceId(), k);
    RectTransform* rect = contentRenderer->transform().Get();
    if (!rect) break;
    // The listener has just changed the content, so the layout must be rebuilt before
    // GetPreferredSize reads it, or the height would be that of earlier content.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    ItemRect& item = ItemRects.emplace_back();
    item.index = k;
    item.size = GetPreferredSize(*contentRenderer);
    item.pos = {w, -y};
    // With heights 40 and 60 and a rowSpace of 10, the items lie at 0 and -50 and the content is
    // 120 high.
    y += item.size.y + rowSpace;
  }
  if (content()) content()->set_sizeDelta({w, y});
  if (contentRenderer->sceneObject()) measure.SetActive(false);
}

void XFlexView::ParkInstances() {
  childPool.clear();
  for (int place = 0; place < Count(childAllPool); ++place) {
    const Renderer& render = childAllPool[place];
    if (const Handle<SceneObject> object = render->sceneObject()) {
      object->transform().set_localPosition(s_visiblePos);
      // Instances that the new count can still use are moved but stay active; with 8 made and a
      // count of 5, places 5 to 7 are switched off.
      if (place >= totalCount) object->SetActive(false);
    }
    childPool.push_back(render);
  }
}

// Without a fitter both are preferred sizes, after one error in the log.
Vector2 XFlexView::GetPreferredSize(FlexItemRenderer& measure) const {
  const RectTransform& rect = *measure.transform();
  if (!measure.contentSizeFitter)
    measure.contentSizeFitter = measure.sceneObject()->GetComponent<ContentSizeFitter>();
  const ContentSizeFitter* fitter = measure.contentSizeFitter.Get();
  if (!fitter) {
    static bool logged = false;
    if (!std::exchange(logged, true)) XLogger::ERROR("XFlexView: the template has no content size fitter");
  }
  return {HandleSelfFittingAlongAxis(fitter, rect, 0), HandleSelfFittingAlongAxis(fitter, rect, 1)};
}

// A fit to the minimum measures the minimum, any other the preferred size.
float XFlexView::HandleSelfFittingAlongAxis(const ContentSizeFitter* fitter, const RectTransform& rect,
                                            int axis) {
  using FitMode = ContentSizeFitter::FitMode;
  const FitMode mode = !fitter     ? FitMode::PreferredSize
                       : axis == 0 ? fitter->horizontalFit()
                                   : fitter->verticalFit();
  return mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                  : LayoutUtility::GetPreferredSize(rect, axis);
}

void XFlexView::OnUpdate() {
  if (!m_Recalculate || !m_Template) return;
  OnVisualization();
}

void XFlexView::OnVisualization() {
  // Cleared first: a listener that refreshes during this pass sets it again and gets another pass
  // with the next update.
  m_Recalculate = false;
  RectTransform* inner = content();
  if (!inner) return;
  const Vector2 at = inner->anchoredPosition();
  const float moved = at.y - curScrollPos.y;
  curScrollPos = at;
  // Counted again each time: a listener may refresh or clear the list.
  const auto count = [&] { return std::min(Count(ItemRects), totalCount); };
  // Walks in the direction of travel, so items leaving the view park their instances before those
  // entering ask for one. Scrolling down, item 0 gives up its instance and item 6 can take it in
  // the same pass.
  if (moved >= 0) {
    for (int index = 0; index < count(); ++index) UpdateItem(index);
  } else {
    // If a listener cuts the list from 10 items to 4 while index is 9, the next index is 3, not 8.
    for (int index = count() - 1; index >= 0; index = std::min(index - 1, count() - 1)) UpdateItem(index);
  }
}

void XFlexView::UpdateItem(int index) {
  const RectTransform* inner = content();
  if (!inner) return;
  ItemRect& item = ItemRects[index];
  const float t = inner->anchoredPosition().y + item.pos.y;
  // t is the item's top measured from the view's top. In a view 300 high, an item 100 high at -400
  // enters at scroll 100 (t = -300) and is out once the scroll passes 500 (t above 100).
  const bool inside = t <= item.size.y && t >= -s_viewRect.height;
  if (inside && !item.visible) {
    // Marked before PopInstance, whose creation event may rebuild ItemRects. The item reference
    // may dangle after that, so the lines below go back to ItemRects by index.
    item.visible = true;
    const Renderer render = PopInstance(index, item.pos);
    if (!render) return;
    // A listener of the creation may have refreshed the list, and this item with it.
    if (index >= Count(ItemRects) || !ItemRects[index].visible) return PushInstance(render);
    ItemRects[index].render = render;
    FireGuarded(onUpdateRendererLua, render->instanceID());
  } else if (inside) {
    // Items that stay in view are reported in each pass too, so this listener runs often while
    // scrolling.
    if (item.render) FireGuarded(onUpdateRendererLua, item.render->instanceID());
  } else if (item.visible) {
    item.visible = false;
    const Renderer render = std::exchange(item.render, nullptr);
    if (!render) return;
    PushInstance(render);
    FireGuarded(onRecycleRendererLua, render->instanceID());
  }
}

XFlexView::Renderer XFlexView::PopInstance(int index, Vector2 offset) {
  Renderer render;
  while (!childPool.empty() && !render) {
    render = std::move(childPool.front());
    childPool.pop_front();
    if (!render->sceneObject()) render = nullptr;
  }
  if (!render) {
    if (!m_Template || !content() || !Frame::isPlaying()) return nullptr;
    SceneObject& made = SceneObject::Instantiate(*m_Template, content());
    render = std::make_shared<FlexItemRenderer>();
    render->SetData(index, &made);
    childAllPool.push_back(render);
    FireGuarded(onCreateRenderer, render);
    if (!render->sceneObject()) return nullptr;
  }
  render->sceneObject()->SetActive(true);
  render->SetPos(offset, index);
  return render;
}

void XFlexView::PushInstance(const Renderer& render) {
  if (render->sceneObject()) render->sceneObject()->SetActive(false);
  childPool.push_back(render);
}

void XFlexView::ScrollToIndex(int index, float smoothTime, float offsetX, float offsetY) {
  if (!scrollRect || index < 0 || index >= Count(ItemRects)) return;
  // Positions fall below 0 while the scroll offset counts up, hence the absolute value: an item at
  // -50 with an offsetY of 10 scrolls to 60.
  scrollRect->ScrollToPosition({offsetX, std::abs(ItemRects[index].pos.y) + offsetY}, smoothTime);
}

void XFlexView::ClearEvent() {
  XView::ClearEvent();
  DropEvents(onCreateRenderer, onUpdateRendererLua, onRefreshRendererLua, onRecycleRendererLua, onDestroy,
             onCompleteLua);
}

void XFlexView::OnDestroy() {
  StopListeningToScroll(scrollRect.Get(), *this);
  ClearEvent();
  ClearAll();
  XView::OnDestroy();
}

}  // namespace waystone
