#pragma once

#include "ui/controls/images/ximage.h"

namespace waystone {

class XImageGroup;

/// Makes the image on its object a member of a group.
class XImageNode final : public Component {
 public:
  /// Shows "<imageName>_<suffix>.png" where there is such an asset, else "<imageName>.png".
  void ShowSuffix(std::string_view suffix) const;

  Handle<XImageGroup> imageGroup;
  std::string imageName;
  /// Found when it wakes.
  Handle<XImage> image;

 private:
  void OnWake() override;
};

struct XImageGroupStructure {
  struct EngineObject {
    /// The one that was set, else the one beside `target` when that is an image.
    Handle<XImageNode> node();
    void set_node(Handle<XImageNode> node) { m_Node = node; }

    std::string name;
    Handle<Object> target;
    Handle<XImageNode> m_Node;
  };

  std::vector<EngineObject> engineObjects;
};

/// Gives all its images another skin at once, by a suffix to their asset names.
class XImageGroup final : public Component {
 public:
  /// An empty one leaves the images as they are.
  const std::string& nameSuffix() const { return m_nameSuffix; }
  void set_nameSuffix(std::string suffix);

  void ChangeImageSuffix();
  void RegisterGroup(XImageNode& node);
  bool ContainNode(XImageNode& node);

  XImageGroupStructure m_Objects;

 private:
  void OnDestroy() override { m_Objects.engineObjects.clear(); }

  std::string m_nameSuffix;
};

}  // namespace waystone
