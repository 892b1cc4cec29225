/*
 * Builds a list whose items all exist at once, each under a parent already laid out in the
 * content, and separately scales and shifts a node by how high it stands in a target. The list
 * creates only indexes it lacks and then tells the script to fill them. The sizing half turns its
 * settings into slopes per unit of height once, and applies them again as the view scrolls.
 */
#include "ui/framework/depth/xdepth_view.h"

#include "engine/render/screen.h"
#include "ui/framework/lists/item_pool.h"
#include "ui/framework/lists/scroll_listening.h"

namespace waystone {

void XDepthView::OnWake() {
  if (!m_ScrollRect) m_ScrollRect = GetComponent<XScrollRect>();
  if (m_ScrollRect) m_Content = m_ScrollRect->content;
  if (m_Content && !m_Template_ParentName.empty()) {
    // Parents are matched by a part of their name and kept in child order, so data index 0 goes
    // under the first match.
    for (int child = 0; child < m_Content->childCount(); ++child) {
      Transform& slot = m_Content->GetChild(child);
      if (slot.name().find(m_Template_ParentName) != std::string::npos && slot.asRect())
        m_TemplateParents.emplace_back(slot.asRect());
    }
  }
  if (m_Template && m_Template->activeSelf()) m_Template->SetActive(false);
}

void XDepthView::ForceRefresh() {
  CreateItem();
  TakeKeys(m_ListItems, m_Keys);
  // The keys are copied and each item is looked up again, because a callback may refresh or clear
  // the list midway.
  for (const int index : std::vector(m_Keys)) {
    if (const Item* item = m_ListItems.Find(index)) FireGuarded(onUpdateRendererLua, (*item)->instanceID());
  }
}

void XDepthView::CreateItem() {
  if (!m_Template || Count(m_ListItems) >= m_DataCount) return;
  // The template is tested on every round, since onCreateRenderer may have destroyed it. Indexes
  // beyond the collected parents go straight under the content.
  for (int index = 0; index < m_DataCount && m_Template; ++index) {
    if (m_ListItems.Find(index)) continue;
    const Handle<RectTransform> slot = index < Count(m_TemplateParents) ? m_TemplateParents[index] : nullptr;
    Transform* parent = slot ? static_cast<Transform*>(slot.Get()) : m_Content.Get();
    SceneObject& copy = SceneObject::Instantiate(*m_Template, parent);
    const auto item = std::make_shared<XListView::ListItemRenderer>();
    item->SetData(index, copy);
    m_ListItems[index] = item;
    if (RectTransform* rect = copy.transform().asRect()) rect->set_anchoredPosition3D(Vector3::zero);
    if (!copy.activeSelf()) copy.SetActive(true);
    FireGuarded(onCreateRenderer, item);
  }
}

void XDepthView::ScrollToIndex(int index, float smoothTime) {
  if (m_ScrollRect) m_ScrollRect->ScrollToPosition(GetItemPositionByIndex(index), smoothTime);
}

Vector2 XDepthView::GetItemPositionByIndex(int index) const {
  const Item* item = m_ListItems.Find(index);
  if (!item || !(*item)->sceneObject() || !m_ScrollRect) return Vector2::zero;
  const Handle<Transform> slot = (*item)->sceneObject()->transform().parent();
  const Vector3 at = slot ? slot->localPosition() : Vector3::zero;
  const float height = m_ScrollRect->rectTransform().sizeDelta().y;
  // Measured from the parent, as the item itself sits at zero inside it. With a view 800 high and
  // a parent at y -900, the result is -(400 - 900) = 500.
  return {at.x, -(0.5f * height + at.y)};
}

void XDepthView::ClearAll() {
  m_TemplateParents.clear();
  for (const auto& [index, item] : m_ListItems) item->Destroy();
  m_ListItems.clear();
}

// Kept as it was: the view's own end step, and with it `onDestroy`, does not run.
void XDepthView::OnDestroy() {
  ClearAll();
  DropEvents(onCreateRenderer, onUpdateRendererLua);
  ReleaseScriptReferences();
}

void XDepthSize::OnWake() {
  rect = sceneObject().GetOrAddComponent<RectTransform>();
  // Taken before SetSize, which ends in ChangeSize and already needs both the rect and this
  // resting height.
  item_Y = rect->localPosition().y;
  SetSize();
  if (m_ScrollRect) ListenToScroll(m_ScrollRect.Get(), *this, {this, &XDepthSize::ChangeSize});
}

float XDepthSize::referenceHeight() const {
  return m_Target ? m_Target->sizeDelta().y : static_cast<float>(Screen::height());
}

// A target without height gives no slope: the scale stays at `m_Mrhpa` and nothing shifts sideways.
void XDepthSize::SetSize() {
  const float height = referenceHeight();
  // With m_Mrhpa 1, m_Multiple 0.6 and a height of 1000 the slope is 0.0004, so a node 500 above
  // the target's origin is scaled to 0.8, and one 1000 above it to 0.6.
  multiple_Ratio = height != 0 ? (m_Mrhpa - m_Multiple) / height : 0;
  offsetX_Ratio = height != 0 ? m_OffsetX / height : 0;
  ChangeSize(Vector2::zero);
}

void XDepthSize::ChangeSize(Vector2 /*normalizedPosition*/) {
  const float scrolled = m_ScrollRect ? m_ScrollRect->verticalNormalizedPosition() : 0;
  if (!m_Target || !rect) return;
  const float above = m_Target->InverseTransformPoint(transform().position()).y;
  transform().set_localScale(Vector3::one * (m_Mrhpa - above * multiple_Ratio));
  const Vector3 at = transform().localPosition();
  // x is replaced and y starts from item_Y, not from the present position, so the scroll offset
  // does not add up over repeated calls.
  transform().set_localPosition({above * offsetX_Ratio, item_Y - scrolled * square_Ratio, at.z});
}

}  // namespace waystone
