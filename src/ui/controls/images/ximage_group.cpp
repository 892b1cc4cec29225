/*
 * Switches the skins of many images through one suffix. Nodes enter themselves in their group when
 * they wake and take its current suffix, so late ones match too. A changed suffix then goes out to
 * each entry that leads to a node.
 */
#include "ui/controls/images/ximage_group.h"

#include "assets/asset_utility.h"

namespace waystone {

void XImageNode::ShowSuffix(std::string_view suffix) const {
  if (!image || suffix.empty()) return;
  // "btn" with the suffix "red" asks for "btn_red.png" and falls back to "btn.png".
  const std::string skin = Format("{0}_{1}.png", imageName, suffix);
  image->set_spriteAssetName(AssetUtility::Contains(skin) ? skin : Format("{0}.png", imageName));
}

void XImageNode::OnWake() {
  if (!imageGroup) return;
  imageGroup->RegisterGroup(*this);
  image = GetComponent<XImage>();
  ShowSuffix(imageGroup->nameSuffix());
}

Handle<XImageNode> XImageGroupStructure::EngineObject::node() {
  // A node already known skips the search; one found beside the target is kept for later calls.
  if (const Handle<XImage> image = m_Node ? nullptr : target.As<XImage>())
    m_Node = image->GetComponent<XImageNode>();
  return m_Node;
}

void XImageGroup::set_nameSuffix(std::string suffix) {
  if (suffix == m_nameSuffix) return;
  m_nameSuffix = std::move(suffix);
  ChangeImageSuffix();
}

void XImageGroup::ChangeImageSuffix() {
  // By index: an image's completion callback may add members.
  for (size_t i = 0; i < m_Objects.engineObjects.size(); ++i) {
    // The handle is a copy, so it outlives a list that grows during ShowSuffix.
    if (const Handle<XImageNode> node = m_Objects.engineObjects[i].node()) node->ShowSuffix(m_nameSuffix);
  }
}

void XImageGroup::RegisterGroup(XImageNode& node) {
  // The check keeps a node that is already listed, say by a template, from entering twice.
  if (!ContainNode(node)) m_Objects.engineObjects.push_back({{}, node.sceneObject(), node});
}

bool XImageGroup::ContainNode(XImageNode& node) {
  return std::ranges::any_of(m_Objects.engineObjects, [&](auto& entry) { return entry.node() == &node; });
}

}  // namespace waystone
