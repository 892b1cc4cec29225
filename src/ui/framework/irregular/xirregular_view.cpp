/*
 * Lays out items of differing sizes and binds instances only to those that touch the view.
 * ForceRefresh computes a rectangle for each item and parks the instances in use; scrolling only
 * raises a flag, and the next update runs one pass over the rectangles. The pass takes an instance
 * from the pool, or creates one, for an item that comes into view, and gives it back when the item
 * leaves. Instances in use and parked ones are held apart by template number, because they can
 * stand in only for items of the same template. Listeners run in mid-pass and may rebuild the
 * rectangles, so indexes and references are checked again after them.
 */
#include "ui/framework/irregular/xirregular_view.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/objects/destruction.h"
#include "engine/objects/frame.h"
#include "ui/framework/lists/scroll_listening.h"

namespace waystone {
namespace {

// Anchors run from the bottom-left corner, so x 0 and y 1 is the top left.
constexpr Vector2 c_TopLeft{0, 1};

// Instances are placed by local position, which is measured from the parent's pivot. With the
// parent and the templates pinned to the top left, an item's pos can be used as it is.
void PinToTopLeft(RectTransform& rect) {
  rect.set_anchorMin(c_TopLeft);
  rect.set_anchorMax(c_TopLeft);
  rect.set_pivot(c_TopLeft);
  rect.set_anchoredPosition(Vector2::zero);
}

}  // namespace

void IrregularItemRenderer::SetData(int index, Handle<SceneObject> sceneObject, int templateIndex) {
  m_Index = index;
  templateIdx = templateIndex;
  m_SceneObject = sceneObject;
  m_Transform = sceneObject ? sceneObject->transform().asRect() : nullptr;
  m_InstanceID = sceneObject.instanceId();
}

void IrregularItemRenderer::SetPos(Vector2 at, int index) {
  offset = at;
  m_Index = index;
  if (m_SceneObject) m_SceneObject->transform().set_localPosition({at.x, at.y, 0});
}

void IrregularItemRenderer::Destroy() const { waystone::Destroy(m_SceneObject); }

void XIrregularView::OnWake() { InitAll(); }

void XIrregularView::InitAll() {
  if (!m_ScrollRect) m_ScrollRect = GetComponent<XScrollRect>();
  m_transform = sceneObject().GetOrAddComponent<RectTransform>();
  m_Viewport = m_ScrollRect ? &m_ScrollRect->viewRect() : m_transform.Get();
  const Handle<Transform> inner = m_Viewport->Find("Content");
  // The scroll's own content comes first, then a child of the viewport named "Content", and last
  // the list's own transform.
  m_Content = m_ScrollRect && m_ScrollRect->content ? m_ScrollRect->content.Get()
              : inner && inner->asRect()            ? inner->asRect()
                                                    : m_transform.Get();
  if (const Handle<Transform> own = transform().Find("Content")) otherContent = own->asRect();
  const Vector2 view = m_transform->rect().size();
  // Measured here on waking; UpdateItem tests items against this width and height.
  s_viewRect = Rect(0, -view.y, view.x, view.y);
  if (auto* parent = itemParent().asRect()) PinToTopLeft(*parent);
  for (const Handle<SceneObject>& each : m_Template) {
    if (!each) continue;
    each->SetActive(false);
    if (RectTransform* rect = each->transform().asRect()) PinToTopLeft(*rect);
  }
  // Without a scroll there is nothing to listen to, and passes come only from ForceRefresh.
  if (!m_ScrollRect) return;
  ListenToScroll(m_ScrollRect.Get(), *this, {this, &XIrregularView::OnScrollValueChanged});
  const Vector2 size = m_transform->sizeDelta();
  // The content starts with no length in the direction of scrolling; CalcContentSize sets it once
  // the items are laid out.
  m_Content->set_sizeDelta(scrollsSideways() ? Vector2(0, size.y) : Vector2(size.x, 0));
  curScrollPos = m_Content->anchoredPosition();
}

bool XIrregularView::scrollsSideways() const {
  // A scroll that moves both ways counts as vertical.
  return m_ScrollRect && m_ScrollRect->horizontal && !m_ScrollRect->vertical;
}

Transform& XIrregularView::itemParent() const {
  if (!m_ScrollRect && otherContent) return *otherContent;
  return m_Content ? *m_Content : transform();
}

// Exactly 0 or 1 is an end the content rests at, which shows nothing new.
void XIrregularView::OnScrollValueChanged(Vector2 value) {
  const float along = value[scrollsSideways() ? 0 : 1];
  // Only the flag is set, so several scroll events before an update cost one pass.
  if (m_totalCount > 0 && along != 0 && along != 1) m_Recalculate = true;
}

void XIrregularView::SetFormat(std::string_view str) {
  if (str.empty()) return;
  // "1,3,2" becomes 0, 2, 1. The list is built aside, so a part that is not a number throws and
  // leaves the earlier templateIndexs in place.
  std::vector<int> indexes;
  for (const std::string& part : Split(str, ',')) {
    const std::optional<int> number = ParseInt(Trim(part));
    if (!number) throw Error("XIrregularView.SetFormat: \"{0}\" is not a whole number", part);
    indexes.push_back(*number - 1);
  }
  templateIndexs = std::move(indexes);
}

int XIrregularView::TemplateIndexOf(int index) const {
  return index < Count(templateIndexs) ? templateIndexs[index] : 0;
}

void XIrregularView::ForceRefresh() {
  CalcContentSize();
  if (m_totalCount > 0) m_Recalculate = true;
}

void XIrregularView::CalcContentSize() {
  // Checked before anything changes, so the throw leaves the current layout standing.
  if (m_totalCount > c_MaxItems)
    throw Error("XIrregularView: {0} items are more than the {1} that it lays out", m_totalCount, c_MaxItems);
  m_listItems.clear();
  // Parking fires no recycle event. The new rectangles start as not visible, so the next pass
  // binds the items in view and announces them again.
  ParkShown();
  const Vector2 size = LayOut();
  if (m_Content) m_Content->set_sizeDelta(size);
  if (m_isTop && m_Content) m_Content->set_localPosition(Vector3::zero);
}

void XIrregularView::ParkShown() {
  // The map is emptied before its objects are touched, so each instance is in the pool or in use,
  // not both.
  for (const auto& [kind, shown] : std::exchange(lifeChildPool, {})) {
    for (const Renderer& render : shown) {
      if (render->sceneObject()) {
        render->sceneObject()->transform().set_localPosition(s_visiblePos);
        render->sceneObject()->SetActive(false);
      }
      dieChildPool.Push(kind, render);
    }
  }
}

// An item whose template does not exist is logged, gets no size, and is never shown.
Vector2 XIrregularView::LayOut() {
  const Vector2 view = m_transform ? m_transform->sizeDelta() : Vector2::zero;
  for (int index = 0; index < std::max(m_totalCount, 0); ++index) {
    // The entry is added before any check, so that positions in m_listItems stay equal to item
    // numbers even for an item that is skipped.
    IrregularItemRect& item = m_listItems.emplace_back();
    const int kind = TemplateIndexOf(index);
    if (m_ListLayout == ListLayout::Custom) continue;
    if (kind < 0 || kind >= Count(m_Template) || !m_Template[kind]) {
      XLogger::ERROR(
          Format("XIrregularView: item {0} names template {1}, which does not exist", index, kind + 1));
      continue;
    }
    if (const RectTransform* rect = m_Template[kind]->transform().asRect()) item.size = rect->rect().size();
  }
  switch (m_ListLayout) {
    case ListLayout::Vertical: {
      // Heights 40, 60 and 20 with a ySpace of 10 give tops at 0, -50 and -120 and a content
      // height of 140, as no space follows the last item.
      float y = 0;
      for (int index = 0; index < Count(m_listItems); ++index) {
        m_listItems[index].pos = {0, -y};
        y += m_listItems[index].size.y + (index + 1 < Count(m_listItems) ? ySpace : 0);
      }
      return {view.x, y};
    }
    case ListLayout::Horizontal: {
      float x = 0;
      for (int index = 0; index < Count(m_listItems); ++index) {
        m_listItems[index].pos = {x, 0};
        x += m_listItems[index].size.x + (index + 1 < Count(m_listItems) ? xSpace : 0);
      }
      return {x, view.y};
    }
    case ListLayout::Grid:
      // A sideways list fills columns from the top and grows to the right; otherwise rows are
      // filled and the grid grows downward.
      return LayOutGrid(scrollsSideways() ? 1 : 0);
    case ListLayout::Custom:
      return view;
  }
  return view;
}

// Items run along `along` and wrap into the next line when they pass the view's extent; lines follow
// each other across it. An item that only reaches the extent stays in its line.
Vector2 XIrregularView::LayOutGrid(int along) {
  const int across = 1 - along;
  const Vector2 view = m_transform ? m_transform->sizeDelta() : Vector2::zero;
  const Vector2 space{xSpace, ySpace};
  // In a view 100 wide, with items of 40 by 30 and spaces of 10 and 5, the first two start at x 0
  // and 50. The third would start at 100 and reach 140, so it wraps to x 0, y -35. With three
  // items the content is 100 by 65.
  float run = 0, line = 0, thickness = 0;
  const auto place = [&](float at, float start) {
    Vector2 pos;
    pos[along] = at;
    pos[across] = start;
    // The layout counts both axes upward from 0; y is negated here because positions fall
    // downward.
    return Vector2(pos.x, -pos.y);
  };
  for (int index = 0; index < Count(m_listItems); ++index) {
    IrregularItemRect& item = m_listItems[index];
    item.pos = place(run, line);
    run += item.size[along];
    if (run > view[along]) {
      line += thickness + space[across];
      item.pos = place(0, line);
      run = item.size[along];
      thickness = 0;
    }
    // Taken after the wrap, so an item that opens a new line adds to that line's thickness and not
    // to the previous one.
    thickness = std::max(thickness, item.size[across]);
    if (index + 1 == Count(m_listItems)) line += thickness;
    run += space[along];
  }
  Vector2 size;
  size[along] = view[along];
  size[across] = line;
  return size;
}

void XIrregularView::OnUpdate() {
  // With no templates the flag stays set, and the pass runs once there are some.
  if (!m_Recalculate || m_Template.empty()) return;
  DisplayPass();
}

void XIrregularView::DisplayPass() {
  const Vector2 at = itemParent().asRect() ? itemParent().asRect()->anchoredPosition() : Vector2::zero;
  const int axis = scrollsSideways() ? 0 : 1;
  const float moved = at[axis] - curScrollPos[axis];
  curScrollPos = at;
  // Scrolling onward moves the content up, or to the left when sideways. Going through the items
  // in the direction of travel recycles those that have left before those that enter ask for an
  // instance, so the same ones can be used again.
  const bool forward = axis == 0 ? moved <= 0 : moved >= 0;
  // Counted again each time: a listener may refresh the list.
  const auto count = [&] { return std::min(Count(m_listItems), m_totalCount); };
  if (forward) {
    for (int index = 0; index < count(); ++index) UpdateItem(index);
  } else {
    // If a listener cuts the list from 50 items to 10 while index is 30, the next index is min(29,
    // 9), which is 9.
    for (int index = count() - 1; index >= 0; index = std::min(index - 1, count() - 1)) UpdateItem(index);
  }
  // Cleared before onUpdatePost, so a refresh by its listener is kept for the next update.
  m_Recalculate = false;
  FireGuarded(onUpdatePost, 0);
}

void XIrregularView::UpdateItem(int index) {
  IrregularItemRect& item = m_listItems[index];
  const Vector2 parentAt = itemParent().asRect() ? itemParent().asRect()->anchoredPosition() : Vector2::zero;
  // The item's top-left corner as seen from the view's. At pos.y -200 and with the content moved
  // up by 220, q.y is 20: an item 50 high still shows its lower 30. Beyond q.y 50 it is out.
  const Vector2 q = parentAt + item.pos;
  const bool inside = scrollsSideways() ? q.x >= -item.size.x && q.x <= s_viewRect.width
                                        : q.y <= item.size.y && q.y >= -s_viewRect.height;
  const int kind = TemplateIndexOf(index);
  const bool exists = kind >= 0 && kind < Count(m_Template) && m_Template[kind];
  if (inside && exists && !item.visible) {
    // Marked before the instance exists, so an item whose creation fails is not tried in each
    // pass, but only after it has left the view or been laid out again.
    item.visible = item.isRefresh = true;
    const Renderer render = PopInstance(index, item.pos);
    if (!render) return;
    // A listener of the creation may have refreshed the list, and this item with it.
    if (index >= Count(m_listItems) || !m_listItems[index].visible) return PushInstance(render);
    // Indexed afresh, because a listener may have rebuilt the vector that item refers to.
    m_listItems[index].render = render;
    FireGuarded(onUpdateRendererLua, render->instanceID());
  } else if (inside && exists) {
    if (item.isRefresh || !item.render) return;
    item.isRefresh = true;
    FireGuarded(onUpdateRendererLua, item.render->instanceID());
  } else {
    item.isRefresh = false;
    if (!item.visible) return;
    item.visible = false;
    // The instance is taken out of the item and pooled before the event, after which item is not
    // touched again, as the listener may refresh the list.
    const Renderer render = std::exchange(item.render, nullptr);
    if (!render) return;
    PushInstance(render);
    FireGuarded(onRecycleRendererLua, render->instanceID());
  }
}

// A parked instance of the same template is preferred. Only a newly obtained one goes through
// onCreateRenderer, so scripts meet each renderer there once.
XIrregularView::Renderer XIrregularView::PopInstance(int index, Vector2 offset) {
  const int kind = TemplateIndexOf(index);
  Renderer render = dieChildPool.Take(kind);
  if (render) {
    render->sceneObject()->SetActive(true);
    render->SetData(index, render->sceneObject(), kind);
  } else {
    const Handle<SceneObject> made = CreateItemSceneObject(*m_Template[kind], itemParent(), kind);
    if (!made) return nullptr;
    render = std::make_shared<IrregularItemRenderer>();
    render->SetData(index, made, kind);
    FireGuarded(onCreateRenderer, render, kind + 1);
    // The listener may have destroyed the object.
    if (!render->sceneObject()) return nullptr;
    render->sceneObject()->SetActive(true);
  }
  // In a custom layout the scripts place the instance; its index is already set by SetData.
  if (m_ListLayout != ListLayout::Custom) render->SetPos(offset, index);
  lifeChildPool[kind].push_back(render);
  return render;
}

// Moves the instance far out of view but leaves it active, unlike ParkShown. The argument must not
// refer to an element of lifeChildPool, since the erase below shifts those elements.
void XIrregularView::PushInstance(const Renderer& render) {
  if (render->sceneObject()) render->sceneObject()->transform().set_localPosition(c_PushedPos);
  dieChildPool.Push(render->templateIdx, render);
  std::erase(lifeChildPool[render->templateIdx], render);
}

Handle<SceneObject> XIrregularView::CreateItemSceneObject(SceneObject& itemTemplate, Transform& parent,
                                                          int templateIndex) {
  // The pre-made instances are sorted by template at the first creation; later additions to
  // _cachePreCreateObjs are not read.
  if (!std::exchange(m_CachesTaken, true)) {
    for (const CachePreCreateObj& made : std::exchange(_cachePreCreateObjs, {}))
      preCreateItemSceneObjectDict[made.templateIdx].push_back(made.obj);
  }
  if (!preCreateItemSceneObjectDict.empty()) {
    std::deque<Handle<SceneObject>>& ready = preCreateItemSceneObjectDict[templateIndex];
    while (!ready.empty()) {
      const Handle<SceneObject> made = ready.front();
      ready.pop_front();
      // One that can no longer be used is dropped and the next is tried; when none is left, a new
      // one is instantiated below.
      if (!IsUsable(made)) continue;
      if (&parent != m_Content.Get() && m_Content) made->transform().SetParent(m_Content.Get(), false);
      return made;
    }
  } else if (!Frame::isPlaying()) {
    // Outside play mode a list without pre-made instances creates none.
    return nullptr;
  }
  return &SceneObject::Instantiate(itemTemplate, &parent);
}

void XIrregularView::ClearEvent() {
  XView::ClearEvent();
  DropEvents(onCreateRenderer, onUpdateRendererLua, onRecycleRendererLua, onCompleteLua, onUpdatePost);
}

void XIrregularView::OnDestroy() {
  // Scrolling is cut off first and the listeners next, so neither reaches a list that is being
  // taken down.
  StopListeningToScroll(m_ScrollRect.Get(), *this);
  ClearEvent();
  ClearAll();
  XView::OnDestroy();
}

}  // namespace waystone
