#pragma once

#include <map>

#include "core/collections/object_pool.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class CanvasGroup;

/// Shows one named view at a time, like the pages of a tabbed screen. A view is loaded by its name the
/// first time it is asked for, kept, and later switched by moving it in or out of sight, or by layer;
/// while one loads, the common loading view covers the viewport. The views go when it does.
class XViewport : public Component {
 public:
  enum class LoadType { AssetManagement, Resources };
  enum class ActiveType { Active, Layer };
  using ViewportChangeEvent = Event<std::string, Handle<SceneObject>>;

  /// One view: its name, which is its asset's, and its instance once it is there.
  class ViewportInfo {
   public:
    Handle<SceneObject> sceneObject() const { return m_SceneObject; }
    /// Added when missing.
    RectTransform& rectTransform();
    CanvasGroup& canvasGroup();

    std::string m_AssetName;
    Handle<SceneObject> m_SceneObject;

   private:
    Handle<RectTransform> m_RectTransform;
    Handle<CanvasGroup> m_CanvasGroup;
  };
  using Info = std::shared_ptr<ViewportInfo>;
  using ViewMap = std::map<std::string, Info, std::less<>>;
  /// Shared by all of them; a map comes back empty.
  static ObjectPool<ViewMap>& s_Pool() { return Pool<ViewMap, true>::pool(); }

  const std::string& activeView() const { return m_ActiveView; }
  /// Shows that view, loading it first when it has no instance; a load for another is abandoned.
  void set_activeView(const std::string& value);
  /// Null for a name that was never asked for.
  Info GetViewInfo(const std::string& name) const;
  /// Hides the previous view at once, for scripts that fade it themselves.
  void lastTemplateFade();

  bool loading() const { return m_Loading; }
  const std::string& lastView() const { return m_LastView; }
  /// The name of a view that already stands as the first child; it is adopted when asked for.
  std::string m_PreloadViewName;

  ViewportChangeEvent onChange;
  LoadType m_LoadType = LoadType::AssetManagement;
  ActiveType m_ActiveType = ActiveType::Active;
  // Kept for the scripts, which run the fades.
  bool m_FadeTween = true;
  bool m_WaitComplete = true;
  float m_TweenTime = 0.1f;

 protected:
  void OnWake() override { m_Transform = transform(); }
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  /// Where the views that are not shown wait.
  static constexpr Vector3 c_HiddenPos{-5000, -5000, 0};

  ViewMap& views();
  Info Find(const std::string& name) const;
  void Register(const std::string& name);
  void SelectChange();
  void Hide(ViewportInfo& view);
  void Show(ViewportInfo& view);
  Routine LoadViewRoutine();
  Routine LoadFromAssets(std::string name);
  Routine LoadFromResources(std::string name);
  /// Gives back an instance that a failed reload or an adoption replaces.
  void Place(const std::string& name, SceneObject* instance);
  void Release(Handle<SceneObject> instance) const;

  std::shared_ptr<ViewMap> m_Views;
  Handle<Transform> m_Transform;
  bool m_Loading = false;
  std::string m_LastView;
  std::string m_ActiveView;
};

}  // namespace waystone
