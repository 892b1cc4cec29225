#pragma once

#include "assets/loading/asset_internal_loader.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// The template of a container widget: one that its screen gives it, or an asset that it loads by
/// name. It holds one reference to what it loaded, and only to that. A member of its widget.
class WidgetTemplate {
 public:
  WidgetTemplate() = default;
  WidgetTemplate(const WidgetTemplate&) = delete;
  /// A widget that never woke has no destroy step to release it in.
  ~WidgetTemplate();

  explicit operator bool() const { return static_cast<bool>(object); }
  bool isLoading() const { return m_Loader != nullptr; }

  /// Loads `assetName` in place of a load in flight, then calls `onDone`, also after a failure and
  /// at once when the request is refused. A new template replaces the one before; a failure keeps it.
  void Load(Callback<void()> onDone);
  /// Ends a load in flight without a call, and gives back what was loaded.
  void Release();

  /// A copy that keeps the template's local pose.
  SceneObject& Instantiate(Transform& parent) const { return SceneObject::Instantiate(*object, parent); }

  Handle<SceneObject> object;
  std::string assetName;

 private:
  void LoadDone(const LoadHandle& handle, Callback<void()> onDone);
  void CancelLoad();
  void GiveBack();

  LoadHandle m_Loader;
  Callback<void(const LoadHandle&)> m_Listener;
  Handle<SceneObject> m_Loaded;
};

}  // namespace waystone
