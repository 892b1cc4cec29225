#pragma once

#include "ui/framework/views/widget_template.h"
#include "ui/framework/views/xview.h"

namespace waystone {

/// Loads a template by name and makes one instance of it below itself.
class XLoader : public XView {
 public:
  class LoaderItemRenderer {
   public:
    /// Activates the instance.
    void SetData(SceneObject& instance);
    void Destroy() const;

    int instanceID = 0;
    Handle<SceneObject> sceneObject;
    Handle<RectTransform> transform;
  };
  using LoaderEvent = Event<std::shared_ptr<LoaderItemRenderer>>;

  const std::string& templateAsset() const { return m_Template.assetName; }
  void set_templateAsset(std::string name) { m_Template.assetName = std::move(name); }

  /// Does nothing without a name, with a template, or while it loads.
  virtual void StartLoad();
  void ForceRefresh() const;
  void ClearEvent() override;

  LoaderEvent onCreateRenderer;
  Event<> onUpdateRendererLua;
  std::shared_ptr<LoaderItemRenderer> render;

 protected:
  /// Also after a failure.
  virtual void OnLoadComplete();
  void OnDestroy() override;

  WidgetTemplate m_Template;

 private:
  template <class>
  friend struct Bindings;
};

}  // namespace waystone
