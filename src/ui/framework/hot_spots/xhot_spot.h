#pragma once

#include "engine/base/slot_map.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class XImage;
class XRichText;

/// Red dots. The statics are one tree of paths such as "bag/gear/sword" for the whole run: scripts
/// switch its leaves, and a node above is on while one of its children is. A component shows one node.
/// Callbacks may switch, bind and unbind; an error in one is logged.
class XHotSpot : public Component {
 public:
  enum class eVisableStyle { SetVisibleByScale = 1, SetVisibleByPosition, SetVisibleByLayout, SetActive };

  class HotSpotNode : public std::enable_shared_from_this<HotSpotNode> {
   public:
    /// Changes only a leaf.
    void SetActive(bool v);
    /// Refreshes its components, and then each node above, so that their counts follow.
    void SetActiveInternal(bool v);
    int GetActiveChildCount() const;
    std::vector<std::string> GetActiveChildNodeName() const;
    std::shared_ptr<HotSpotNode> parent() const { return m_Parent.lock(); }
    /// The bound component, while there is just one.
    Handle<XHotSpot> target() const { return targets.size() == 1 ? targets[0] : nullptr; }
    /// A line for it and for each node below.
    std::string ToString() const;

    /// The whole path.
    std::string nodeName;
    bool active = false;
    /// 1 at the first level.
    int depth = 0;
    std::vector<Handle<XHotSpot>> targets;
    std::vector<std::shared_ptr<HotSpotNode>> childs;

   private:
    friend class XHotSpot;

    void RefreshTargets();

    std::weak_ptr<HotSpotNode> m_Parent;
  };
  using Node = std::shared_ptr<HotSpotNode>;

  /// Adds a path that is new.
  static void SetHotSpotActive(const std::string& hotName, bool v);
  static bool IsShowing(const std::string& hotName);
  /// Finds only the first level.
  static Node GetNodeByHotName(const std::string& hotName);
  /// Switches every leaf off.
  static void DefaultHotSpotMap();
  static std::string ToStringInfo();

  /// Disabling the component empties it.
  const std::string& hotName() const { return m_HotName; }
  void set_hotName(std::string path);
  bool hotActive() const { return m_HotActive; }
  void SetHotActive(bool v) const { SetHotSpotActive(hotName(), v); }
  void PrgressVisableObjs(bool isShow);
  virtual void OnHotChange(HotSpotNode& node);

  static inline SlotMap<std::string, Node> s_RootNodes;
  /// A path was added.
  static inline Callback<void()> s_OnChange;

  /// The badge.
  Handle<XImage> targetImage;
  /// Shows how many children are on.
  Handle<XRichText> targetText;
  // Shown while the node is on, and while it is off.
  std::vector<Handle<SceneObject>> m_VisableObjs;
  std::vector<Handle<SceneObject>> m_VisableObjs_reverse;
  eVisableStyle m_VisableStyle = eVisableStyle::SetVisibleByScale;
  Callback<void(bool)> OnStateChange;

 protected:
  void OnWake() override;
  void OnDisable() override { set_hotName({}); }
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  /// Builds the path when it is missing.
  static Node TakeNode(const std::string& path);
  static Node BuildNode(const std::string& path);

  void AddHotSpot();
  void RemoveHotSpot();
  void ShowOff();
  void ShowObject(SceneObject& object, bool shown) const;

  /// Every node, by its path.
  static inline SlotMap<std::string, Node> m_HotSpotMap;

  std::string m_HotName;
  bool m_HotActive = false;
};

}  // namespace waystone
