/*
 * Builds a column of tabs from a template and opens one shared child list beneath a chosen tab. A
 * refresh only sets a flag; the next update builds the tabs, or announces them again if they
 * exist. Opening resets the tabs, slides those below the chosen one down, and lets the first
 * finished slide place the list and fire `onRefresh`. Tabs and the three position lists share one
 * index, so they have to grow together.
 */
#include "ui/framework/tabs/xtab_list_view.h"

#include "engine/base/format.h"
#include "engine/objects/destruction.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace waystone {

void XTabListView::XTabItemRenderer::SetData(int index, Handle<SceneObject> sceneObject) {
  m_Index = index;
  m_SceneObject = sceneObject;
  m_Transform = sceneObject ? sceneObject->transform().asRect() : nullptr;
  m_InstanceID = sceneObject.instanceId();
}

// A tab without a rectangle returns at once, and `onComplete` is then not called. Stopping first
// leaves one slide per tab.
void XTabListView::XTabItemRenderer::MoveAnim(Vector2 target, Callback<void()> onComplete) const {
  if (!m_Transform) return;
  StopAnim();
  TransformTweens::AnchorPosition(*m_Transform, target, c_MoveDuration)->OnComplete(std::move(onComplete));
}

void XTabListView::XTabItemRenderer::StopAnim() const {
  if (m_Transform) Tweens::Kill(m_Transform);
}

void XTabListView::XTabItemRenderer::Destroy() const { waystone::Destroy(m_SceneObject); }

void XTabListView::OnStart() {
  if (!m_childList) return;
  listVSpaceing = m_childList->verticalSpacing();
  // The full size is kept here because `OpenExpanded` overwrites it for short lists and needs it
  // back for long ones.
  if (m_listViewRect) m_orginSizeData = m_listViewRect->sizeDelta();
}

void XTabListView::OnUpdate() {
  if (!m_Recalculate) return;
  // Cleared before the work, so that a refresh asked for by a listener is kept for the next
  // update.
  m_Recalculate = false;
  RecalculateView();
}

// Only the tabs that exist are announced, however many the count asks for.
void XTabListView::RecalculateView() {
  if (m_itemList.empty()) return BuildTabs();
  for (int index = 0; index < std::min(totalCount, Count(m_itemList)); ++index) {
    // The bound is tested again because a listener may have emptied the list since the loop's own
    // test.
    if (index < Count(m_itemList)) FireGuarded(onUpdateRendererLua, m_itemList[index]->instanceID());
  }
}

void XTabListView::BuildTabs() {
  if (totalCount <= 0) return;
  if (totalCount > c_MaxTabs)
    throw Error("XTabListView: {0} tabs are more than the {1} that it builds", totalCount, c_MaxTabs);
  if (!m_templateItem || !m_templateItem->transform().asRect()) {
    XLogger::ERROR("XTabListView: there is no tab template to build the tabs from");
    return;
  }
  itemHeight = m_templateItem->transform().asRect()->rect().height;
  // Listeners run inside this loop and may destroy the template, so it is tested on every pass.
  for (int index = 0; index < totalCount && m_templateItem; ++index) {
    const auto i = static_cast<float>(index);
    // With a height of 100, tab 1 rests at -100 and its list goes to -200, right under it.
    m_originPosList.emplace_back(0, -i * itemHeight);
    m_listViewPosList.emplace_back(0, -(i + 1) * itemHeight);
    m_animPosList.emplace_back(0, -i * itemHeight);
    SceneObject& made = SceneObject::Instantiate(*m_templateItem, &transform());
    made.SetActive(true);
    tempGo = std::make_shared<XTabItemRenderer>();
    tempGo->SetData(index, &made);
    if (tempGo->transform()) tempGo->transform()->set_anchoredPosition(m_originPosList.back());
    m_itemList.push_back(tempGo);
    // A local share keeps the tab alive for both events, even if a listener brings about
    // `OnDestroy`, which clears `tempGo`.
    const Renderer built = tempGo;
    FireGuarded(onCreateRenderer, built);
    FireGuarded(onUpdateRendererLua, built->instanceID());
  }
}

float XTabListView::ChildRowHeight() const { return m_childList ? m_childList->itemSize().y : 0; }

// With 5 visible rows, a row height of 60 and spacing 10, showing 3 gives 60 * 3 + 10 = 190. From
// 5 on it is the list's present height, so `OpenExpanded` has to size the list before asking.
float XTabListView::SlideDistance(float shown) const {
  const float n = std::min(static_cast<float>(viewChildCount), shown);
  if (n <= 0) return 0;
  if (n >= static_cast<float>(viewChildCount)) return m_listViewRect ? m_listViewRect->sizeDelta().y : 0;
  return ChildRowHeight() * n + listVSpaceing;
}

// Slides of an earlier opening still under way are stopped first, so that they neither move the tabs
// on nor place the list under the tab they were opening.
void XTabListView::OpenExpanded(int index, float showCount) {
  if (index < 0 || index >= Count(m_itemList)) {
    throw Error("XTabListView.OpenExpanded: there is no tab {0} of {1}", index, Count(m_itemList));
  }
  StopSlides();
  m_HasRefresh = false;
  if (m_listViewRect) {
    const Vector2 size = m_listViewRect->sizeDelta();
    m_listViewRect->set_sizeDelta(showCount < static_cast<float>(viewChildCount)
                                      ? Vector2(size.x, ChildRowHeight() * showCount + listVSpaceing)
                                      : m_orginSizeData);
    m_listViewRect->set_anchoredPosition(c_ParkedListPos);
  }
  // Every tab snaps back to its closed place first, so switching from one open tab to another does
  // not add up the offsets.
  for (int tab = 0; tab < Count(m_itemList); ++tab) {
    if (m_itemList[tab]->transform())
      m_itemList[tab]->transform()->set_anchoredPosition(m_originPosList[tab]);
  }
  // Below the last tab nothing slides, so no tween would finish the opening; it is finished
  // directly.
  if (index == Count(m_itemList) - 1) return AnimCompleteRefresh(index);
  const float distance = SlideDistance(showCount);
  for (int tab = index + 1; tab < Count(m_itemList); ++tab) {
    // A tab resting at -200 with a distance of 190 goes to -390. Each slide reports its end, and
    // `m_HasRefresh` lets only the first through.
    m_itemList[tab]->MoveAnim(m_animPosList[tab] - Vector2(0, distance),
                              {this, [this, index] { AnimCompleteRefresh(index); }});
  }
}

void XTabListView::AnimCompleteRefresh(int index) {
  if (m_HasRefresh) return;
  if (m_listViewRect && index < Count(m_listViewPosList))
    m_listViewRect->set_anchoredPosition(m_listViewPosList[index]);
  // Set before the event, so that a listener which opens another tab has its own reset of the flag
  // left standing.
  m_HasRefresh = true;
  FireGuarded(onRefresh);
}

void XTabListView::CloseExpanded() {
  if (m_listViewRect) m_listViewRect->set_anchoredPosition(c_ParkedListPos);
  // `MoveAnim` kills the opening slides it replaces, so their callbacks cannot bring the parked
  // list back.
  for (int tab = 0; tab < Count(m_itemList); ++tab) m_itemList[tab]->MoveAnim(m_originPosList[tab], nullptr);
}

void XTabListView::StopSlides() const {
  for (const Renderer& tab : m_itemList) tab->StopAnim();
}

void XTabListView::ClearEvent() {
  XView::ClearEvent();
  DropEvents(onCreateRenderer, onUpdateRendererLua, onRefresh);
}

void XTabListView::OnDestroy() {
  XView::OnDestroy();
  // The list is emptied before the loop, so the view no longer offers tabs that are being
  // destroyed.
  for (const Renderer& tab : std::exchange(m_itemList, {})) {
    tab->StopAnim();
    tab->Destroy();
  }
  tempGo = nullptr;
}

}  // namespace waystone
