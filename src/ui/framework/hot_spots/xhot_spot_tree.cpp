/*
 * Keeps the tree of red-dot paths and carries the switch of a leaf up to the first level. A path
 * is looked up in the map of all nodes and built level by level when it is missing, so one node
 * object is shared by that map, its parent's child list and, at the first level, the root map. A
 * switched leaf refreshes its own components, then recounts and refreshes each ancestor. Links to
 * parents are weak, so a parent and its children do not keep each other alive.
 */
#include "ui/framework/hot_spots/xhot_spot.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

void XHotSpot::HotSpotNode::SetActive(bool v) {
  if (active != v && childs.empty()) SetActiveInternal(v);
}

void XHotSpot::HotSpotNode::SetActiveInternal(bool v) {
  active = v;
  RefreshTargets();
  // An ancestor is refreshed even when its own state stays the same, because its text shows a
  // count: a second child switched on leaves it on but turns 1 into 2.
  for (Node above = parent(); above; above = above->parent()) {
    above->active = above->GetActiveChildCount() > 0;
    above->RefreshTargets();
  }
}

void XHotSpot::HotSpotNode::RefreshTargets() {
  std::erase(targets, nullptr);
  // Goes over a copy, since OnHotChange can run callbacks that bind or unbind components here; the
  // name check then skips one that has moved away.
  for (const Handle<XHotSpot>& spot : std::vector(targets)) {
    if (!spot || spot->hotName() != nodeName) continue;
    spot->m_HotActive = active;
    spot->OnHotChange(*this);
  }
}

int XHotSpot::HotSpotNode::GetActiveChildCount() const {
  return static_cast<int>(std::ranges::count(childs, true, &HotSpotNode::active));
}

std::vector<std::string> XHotSpot::HotSpotNode::GetActiveChildNodeName() const {
  std::vector<std::string> names;
  for (const Node& child : childs) {
    if (child->active) names.push_back(child->nodeName);
  }
  return names;
}

std::string XHotSpot::HotSpotNode::ToString() const {
  constexpr size_t c_Indent = 8;
  std::string text = Format("hotName[{0}]  target:[{1}]  child:[{2}]  {3}\n", nodeName, targets.size(),
                            childs.size(), active ? "√" : "");
  for (const Node& child : childs) text.append(depth * c_Indent, ' ').append("|_ ").append(child->ToString());
  return text;
}

XHotSpot::Node XHotSpot::TakeNode(const std::string& path) {
  if (const Node* known = m_HotSpotMap.Find(path)) return *known;
  Node node = BuildNode(path);
  FireGuarded(s_OnChange);
  return node;
}

XHotSpot::Node XHotSpot::BuildNode(const std::string& path) {
  Node above;
  // For "bag/gear" the prefixes are "bag" and then "bag/gear": the last find gives npos, and
  // substr(0, npos) is the whole path.
  for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
    const std::string prefix = path.substr(0, end);
    Node& node = m_HotSpotMap[prefix];
    if (!node) {
      node = std::make_shared<HotSpotNode>();
      node->nodeName = prefix;
      node->depth = above ? above->depth + 1 : 1;
      node->m_Parent = above;
      if (above) above->childs.push_back(node);
    }
    if (!above) s_RootNodes.TryAdd(prefix, node);
    if (end == std::string::npos) return node;
    above = node;
  }
}

void XHotSpot::SetHotSpotActive(const std::string& hotName, bool v) {
  // Copied, because SetHotActive passes a reference to a component's own name, which a listener of
  // s_OnChange may change while the path is in use.
  if (!hotName.empty()) TakeNode(std::string(hotName))->SetActive(v);
}

bool XHotSpot::IsShowing(const std::string& hotName) {
  const Node* node = m_HotSpotMap.Find(hotName);
  return node && (*node)->active;
}

XHotSpot::Node XHotSpot::GetNodeByHotName(const std::string& hotName) {
  const Node* node = s_RootNodes.Find(hotName);
  return node ? *node : nullptr;
}

void XHotSpot::DefaultHotSpotMap() {
  for (const auto& entry : m_HotSpotMap) {
    const Node node = entry.second;
    // Also a former leaf, which was on when it got children that are off.
    if (node->active && node->GetActiveChildCount() == 0) node->SetActiveInternal(false);
  }
}

std::string XHotSpot::ToStringInfo() {
  std::string text;
  for (const auto& [name, node] : s_RootNodes) {
    if (node) text += node->ToString();
  }
  return text;
}

}  // namespace waystone
