/*
 * Keeps the shown instances in step with the data and the scroll position. A changed count, layout
 * or spacing raises a flag, and the next update answers it with one pass that measures the
 * template, sizes the content and binds the visible entries again. A scroll runs the lighter view
 * step at once, unless creations are waiting; then an update catches up later. Both routes share
 * one guard against nested passes.
 */
#include "ui/framework/lists/xlist_view.h"

#include "core/extensions/engine_extension.h"
#include "engine/base/format.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_rebuilder.h"

namespace waystone {

void XListView::OnWake() {
  if (waitCreateCount == 0 && GloablFrameCreateCount > 0) waitCreateCount = GloablFrameCreateCount;
  if (!m_Template) return;
  if (!templateAsset().empty())
    Log::Warning(Format("同时含有m_Template和m_TemplateAsset请检查你的预制体 {0}", templateAsset()));
  m_Template.object->SetActive(false);
  // An empty name makes the load in the start step return early, so the object set in the template
  // wins over the asset.
  m_Template.assetName.clear();
  CalculateItemSize();
}

void XListView::OnStart() {
  XView::OnStart();
  Initialize();
}

void XListView::Initialize() {
  if (!xScrollRect) xScrollRect = GetComponent<XScrollRect>();
  if (xScrollRect) {
    m_Viewport = xScrollRect->viewRect();
    m_Content = xScrollRect->content;
    // A script may have run the start step before.
    xScrollRect->onValueChanged.RemoveAllOf(*this);
    xScrollRect->onValueChanged.Add({this, &XListView::OnScrollValueChanged});
  } else {
    m_Viewport = sceneObject().GetOrAddComponent<RectTransform>();
    const Handle<Transform> child = transform().Find("Content");
    m_Content = child && child->asRect() ? child->asRect() : m_Viewport.Get();
  }
  if (m_Content && !m_IsBatch) EngineExtension::SetLayer(*m_Content, "UI");
  if (m_Content && isCustom()) CollectSlots();
  LoadTemplateAsset();
}

// Slots described by a script win over the content's children. The description is taken out as it
// is used, so a repeated start creates no second set, and children are gathered just when no slots
// are known yet.
void XListView::CollectSlots() {
  m_ContentLayoutGroup = m_Content->GetComponent<LayoutGroup>();
  if (const auto described = std::exchange(m_CustomInfoByLua, std::nullopt)) {
    for (const SlotInfo& info : *described) {
      auto& slot = SceneObject::Create(Format("pos{0}", m_Content->childCount()), m_Content)
                       .AddComponent<RectTransform>();
      slot.set_localScale(Vector3::one * info.scale);
      slot.set_anchoredPosition(info.position);
      m_CustomParents.emplace_back(slot);
    }
  } else if (m_CustomParents.empty()) {
    for (Transform* child : m_Content->children()) {
      if (!child->name().starts_with("Ignore") && &child->sceneObject() != m_Template.object.Get())
        m_CustomParents.emplace_back(child);
    }
  }
}

void XListView::CreateCustomByLua(LuaValue table) {
  if (!table) return;
  const auto whole = [](const LuaValue& entry, std::string_view key) {
    return std::trunc(entry.Get<float>(key));
  };
  std::vector<SlotInfo> slots;
  for (const auto& [key, entry] : table.entries()) {
    if (key.isNumber()) slots.push_back({{whole(entry, "x"), whole(entry, "y")}, entry.Get<float>("scale")});
  }
  m_ListLayout = ListLayout::Custom;
  m_CustomParents.clear();
  m_CustomInfoByLua = std::move(slots);
}

void XListView::set_itemTemplate(Handle<SceneObject> object) {
  if (object == m_Template.object) return;
  ClearAll();
  m_Template.object = object;
}

void XListView::LoadTemplateAsset() {
  if (templateAsset().empty()) return;
  m_Template.Load({this, [this] {
                     CalculateItemSize();
                     ForceRefresh();
                   }});
}

void XListView::OnUpdate() {
  if (!canShowItems() || m_IsInPass) return;
  if (m_Recalculate) {
    RunPass(&XListView::RecalculateView);
    FireGuarded(onUpdatePost, 0);
  }
  if (!m_WaitCreateList.empty()) RunPass(&XListView::CreateWaitingItems);
  if (m_IsViewBehind && m_WaitCreateList.empty()) RunPass(&XListView::UpdateView);
}

void XListView::OnScrollValueChanged(Vector2 /*normalizedPosition*/) {
  // Raised before the pass, so that a scroll that comes during another pass, or while creations
  // wait, is made up for by a later update.
  m_IsViewBehind = true;
  if (m_WaitCreateList.empty()) RunPass(&XListView::UpdateView);
}

void XListView::RunPass(void (XListView::*pass)()) {
  // The order matters: the flag is set just when the list can be shown, as nothing would clear it
  // after an early return.
  if (!canShowItems() || std::exchange(m_IsInPass, true)) return;
  try {
    (this->*pass)();
  } catch (...) {
    m_IsInPass = false;
    throw;
  }
  m_IsInPass = false;
}

void XListView::RecalculateView() {
  // Changes made from here on count as new. m_Recalculate itself stays set until after UpdateView,
  // which is how UpdateVisibleItem knows to bind shown items again; then it takes over whether a
  // listener asked for another round.
  m_IsChangedInPass = false;
  // Those that are still wanted are queued again, at their new places.
  m_WaitCreateList.clear();
  CalculateItemSize();
  CalculateContentSize();
  UpdateView();
  m_Recalculate = m_IsChangedInPass;
  DelayScroll();
}

ListGeometry XListView::geometry() const {
  const bool isGrid = m_ListLayout == ListLayout::Grid;
  const bool runsSideways =
      isGrid ? m_GridConstraint == GridConstraint::RowCount : m_ListLayout == ListLayout::Horizontal;
  return {.count = m_DataCount,
          .axis = runsSideways ? 0 : 1,
          .perLine = isGrid ? m_GridConstraintCount : 1,
          .isGrid = isGrid,
          .itemSize = m_ItemSize,
          .spacing = m_Spacing};
}

void XListView::CalculateItemSize() {
  const RectTransform* rect = m_Template ? m_Template.object->transform().asRect() : nullptr;
  if (!rect) return;
  for (const int axis : {0, 1}) {
    // An axis without extent keeps its former size: a template of 0 x 80 turns (100, 50) into
    // (100, 80).
    if (const float size = rect->rect().size()[axis]; size > 0) m_ItemSize[axis] = size;
  }
}

void XListView::CalculateContentSize() {
  if (isCustom()) return;
  if (m_DataCount > 0) PinToTopLeft(*m_Content);
  m_Content->set_sizeDelta(geometry().contentSize());
}

void XListView::PinToTopLeft(RectTransform& rect) {
  constexpr Vector2 c_TopLeft{0, 1};
  rect.set_pivot(c_TopLeft);
  rect.set_anchorMin(c_TopLeft);
  rect.set_anchorMax(c_TopLeft);
}

void XListView::UpdateView() {
  m_IsViewBehind = false;
  // Anchored positions rise upwards, while offsets run down: content at (-120, 300) gives (-120,
  // -300).
  m_ScrollOffset = Scale(m_Content->anchoredPosition(), {1, -1});
  if (m_DataCount == 0 && !m_Recalculate) return;
  if (!isCustom()) {
    UpdateLines();
  } else if (m_Recalculate) {
    UpdateCustomLayout();
  }
}

void XListView::UpdateLines() {
  const ListGeometry lines = geometry();
  const Vector2 viewSize = m_Viewport->rect().size();
  // Indexes are collected first, since Recycle erases from the map being walked. Recycling comes
  // before showing, so that an instance that left on one side can serve an entry that enters on
  // the other.
  m_Temp.clear();
  if (!m_IsCacheItem) {
    for (const auto& [index, item] : m_ListItems) {
      if (!lines.IsInView(index, m_ScrollOffset, viewSize)) m_Temp.push_back(index);
    }
  }
  for (const int index : m_Temp) Recycle(index);

  const auto [first, last] = lines.GetVisibleIndexRange(m_ScrollOffset, viewSize);
  // The count and the list itself are looked at again in each round, as a listener may shrink or
  // destroy it.
  for (int index = first; index <= last && index < m_DataCount && canShowItems(); ++index) {
    if (lines.IsInView(index, m_ScrollOffset, viewSize)) UpdateVisibleItem(index, lines.OffsetOf(index));
  }
}

void XListView::UpdateCustomLayout() {
  m_Temp.clear();
  for (const auto& [index, item] : m_ListItems) m_Temp.push_back(index);
  // The pool hands out its oldest item first, so recycling in order of index gives entries 0, 1
  // and 2 their former instances when the pool was empty.
  std::ranges::sort(m_Temp);
  for (const int index : m_Temp) Recycle(index);

  const int count = m_DataCount;
  // Entries added by a listener wait for the next pass; entries it removes end the loop early.
  for (int index = 0; index < std::min(count, m_DataCount) && canShowItems(); ++index) {
    const Item item = UpdateVisibleItem(index, Vector2::zero);
    if (item && item->sceneObject()) item->sceneObject()->transform().SetAsLastSibling();
  }
  if (m_ContentLayoutGroup && m_Content) LayoutRebuilder::MarkLayoutForRebuild(*m_Content);
}

void XListView::ClearEvent() {
  XView::ClearEvent();
  DropEvents(onCreateRenderer, onRecycleRenderer, onRecycleRendererLua, onUpdateRenderer, onUpdateRendererLua,
             onUpdatePost, onDrawPostRenderer);
}

void XListView::OnDestroy() {
  m_Template.Release();
  XView::OnDestroy();
  ClearAll();
}

}  // namespace waystone
