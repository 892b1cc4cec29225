#include "ui/framework/hot_spots/xhot_spot.h"

#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {

void XHotSpot::OnWake() {
  ShowOff();
  if (targetText) targetText->set_enabled(false);
  AddHotSpot();
}

void XHotSpot::OnDestroy() {
  OnStateChange = nullptr;
  // One that was bound while disabled has had no disable step since.
  if (!m_HotName.empty()) RemoveHotSpot();
}

void XHotSpot::set_hotName(std::string path) {
  if (path == m_HotName) return;
  if (!m_HotName.empty()) RemoveHotSpot();
  m_HotName = std::move(path);
  m_HotName.empty() ? ShowOff() : AddHotSpot();
}

void XHotSpot::AddHotSpot() {
  if (m_HotName.empty()) return;
  const std::string path = m_HotName;
  const Node node = TakeNode(path);
  // s_OnChange may have bound it elsewhere.
  if (path != m_HotName || isDestroyed()) return;
  if (std::ranges::count(node->targets, Handle<XHotSpot>(this)) > 0) return;
  node->targets.emplace_back(this);
  // Only a change of state refreshes it: a dot rebound to a node in its own state keeps what it shows.
  if (std::exchange(m_HotActive, node->active) != node->active) OnHotChange(*node);
}

void XHotSpot::RemoveHotSpot() {
  if (m_HotName.empty())
    return XLogger::WARNING_Format("XHotSpot::RemoveHotSpot hotName is null {0}", name());
  if (const Node* node = m_HotSpotMap.Find(m_HotName)) std::erase((*node)->targets, Handle<XHotSpot>(this));
}

void XHotSpot::ShowOff() {
  m_HotActive = false;
  if (targetImage) targetImage->set_visible(false);
  PrgressVisableObjs(false);
}

void XHotSpot::OnHotChange(HotSpotNode& node) {
  if (targetImage) targetImage->set_visible(node.active);
  if (targetText) {
    targetText->set_text(ToText(node.GetActiveChildCount()));
    targetText->set_enabled(node.active);
  }
  const std::string path = m_HotName;
  FireGuarded(OnStateChange, bool{node.active});
  // If the callback bound it elsewhere, it shows that already.
  if (path == m_HotName) PrgressVisableObjs(node.active);
}

void XHotSpot::PrgressVisableObjs(bool isShow) {
  const auto show = [this](const std::vector<Handle<SceneObject>>& objects, bool shown) {
    // By index: activating an object may run scripts.
    for (size_t i = 0; i < objects.size(); ++i) {
      if (objects[i]) ShowObject(*objects[i], shown);
    }
  };
  show(m_VisableObjs, isShow);
  show(m_VisableObjs_reverse, !isShow);
}

void XHotSpot::ShowObject(SceneObject& object, bool shown) const {
  switch (m_VisableStyle) {
    case eVisableStyle::SetVisibleByScale:
      return UiExtension::SetVisibleByScale(object, shown);
    case eVisableStyle::SetVisibleByPosition:
      return UiExtension::SetVisibleByPosition(object, shown);
    case eVisableStyle::SetVisibleByLayout:
      return UiExtension::SetVisibleByLayout(object, shown);
    case eVisableStyle::SetActive:
      return object.SetActive(shown);
  }
}

}  // namespace waystone
