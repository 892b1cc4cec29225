#pragma once

#include <map>

#include "assets/loading/asset_internal_loader.h"
#include "core/collections/object_pool.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// A set of named panels, each an asset under a parent of its own, loaded while the set is enabled and
/// given back together.
class XViewPanels : public Component {
 public:
  using ViewPanelsEvent = Event<std::string, Handle<SceneObject>>;

  struct PanelInfo {
    std::string m_PanelName;
    std::string m_AssetName;
    Handle<SceneObject> m_SceneObject;
    Handle<Transform> m_ParentTransform;
  };
  using Panel = std::shared_ptr<PanelInfo>;
  using PanelMap = std::map<std::string, Panel, std::less<>>;
  /// Shared by all of them; a map comes back empty.
  static ObjectPool<PanelMap>& s_Pool() { return Pool<PanelMap, true>::pool(); }

  /// Registers a panel, loading nothing yet; false, with a logged error, for a name already there.
  bool AddPanel(const std::string& name, const std::string& assetName, Handle<Transform> parent);
  /// Enabling loads every panel that has no instance; disabling stops the loads, keeping the instances.
  void EnabledDisablePanel(bool isEnabled);
  /// Gives every instance back and forgets the panels.
  void Clear();
  /// Makes the instance of a finished load.
  virtual void OnComplete(const Panel& panelInfo, const LoadHandle& loader);

  ViewPanelsEvent onPanelInit;

 protected:
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  Routine LoadRoutine(Panel panel);

  std::shared_ptr<PanelMap> m_Panels;
  bool m_IsEnabled = false;
};

}  // namespace waystone
