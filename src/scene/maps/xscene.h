#pragma once

#include <memory>
#include <string>

#include "engine/base/slot_map.h"
#include "engine/content/scene_loader.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/render/lighting/light.h"

namespace waystone {

class AssetInternalLoader;
class XEnvironmentSetting;
class XSceneMatQuality;

/// A map: one scene asset, whose content lies under a root object named "XScene". The statics are
/// the scene manager. Its requests queue up and never overlap; what acts on one scene acts at once.
/// Callbacks are not guarded. Once a load has been asked for, the game's stop clears the callbacks:
/// no scene loads or unloads after it, so the scripts' handlers are not kept past their state.
/// Main thread only.
class XScene : public std::enable_shared_from_this<XScene> {
 public:
  using Pointer = std::shared_ptr<XScene>;
  using Loader = std::shared_ptr<AssetInternalLoader>;

  /// Single first unloads the other scenes. A registered scene is activated instead of loaded, and
  /// then the others stay loaded.
  static void LoadScene(std::string assetName, LoadSceneMode mode);
  /// Loads with the root hidden, and neither activates nor calls `onComplete`.
  static void PreLoadScene(std::string assetName, LoadSceneMode mode);
  static void UnLoadAllScene();
  static bool ContainsScene(const std::string& assetName) { return s_XScenes.contains(assetName); }
  /// The scene with nothing but a camera that stays open while no map is.
  static void CreateEmptyScene();

  static void ActiveHomeScenes();
  static void SetSceneActiveByAssetName(const std::string& assetName, bool active);
  // For the scenes with `isControlRoot`; without one, the second gives the active scene.
  static void SetSecneActive(bool active);
  static Pointer GetControlSecne();

  static const SlotMap<std::string, Pointer>& xScenes() { return s_XScenes; }
  static Pointer activeXScene() { return s_Active; }
  static Pointer activeLastXScene() { return s_ActiveLast; }

  XScene(std::string assetName, LoadSceneMode mode) : assetName(std::move(assetName)), loadSceneMode(mode) {}

  void Load(bool preload);
  void ActivedScene();
  void UnloadScene();
  void SetRootActive(bool active) const;
  /// As EngineExtension::FindComponent, from the root.
  Handle<Object> FindObject(const ClassInfo* type, std::string_view relative) const;
  /// Looks `environmentSetting` and `matQuality` up again.
  void SetEnvironmentSetting();
  /// Combines the groups named "static" two levels below the root.
  void InitStaticBatching() const;
  void InitEffectQuality() const {}

  Handle<Transform> sceneRootTransform() const { return m_XSceneRoot ? &m_XSceneRoot->transform() : nullptr; }
  Handle<Scene> EngineScene() const { return m_EngineScene; }

  /// The name of the custom graphics level that governs scene materials.
  static inline std::string GLOBAL_SCENE_MAT_QUALITY = "GLOBAL_SCENE_MAT_QUALITY";
  static inline Callback<void(float)> onProgress;
  static inline Callback<void(Loader)> onProgressLoader;
  /// A frame after the scene became active.
  static inline Callback<void(Pointer)> onComplete;
  static inline Callback<void(Pointer)> onDisable;
  static inline Callback<void(Loader)> onError;
  /// An additive load leaves the other scenes' roots shown. Reset when a load completes, as are
  /// the next two, which are for the scripts' own use.
  static inline bool thisLoadNoUnloadassetRoot = false;
  static inline bool thisLoadNoUnloadasset = false;
  static inline bool thisLoadNoUnloadassetBefore = false;
  static inline bool staticBatchingEnabled = false;
  /// Reports every load as failed.
  static inline bool testErr = false;

  const std::string assetName;
  const LoadSceneMode loadSceneMode;
  bool isLoading = false;
  bool isUnload = false;
  bool isPreload = false;
  Handle<XSceneMatQuality> matQuality;
  Handle<XEnvironmentSetting> environmentSetting;
  Handle<Light> mainLight;
  /// Its root is hidden when another scene is loaded additively.
  bool isAddDisabledRoot = true;
  bool isHome = false;
  bool isControlRoot = false;
  /// 0 for additive scenes, since there are no lightmaps.
  int lightmapDataIndexOffset = -1;

 private:
  static std::vector<Pointer> Registered();
  static Routine UnloadAllScene(std::string assetName, LoadSceneMode mode, bool isPreload);
  static void LoadInternalScene(const std::string& assetName, LoadSceneMode mode, bool isPreload);
  static Routine UnloadScene(Pointer scene, std::string loadAssetName);
  static Routine OnComplete(Pointer scene, Handle<Scene> engineScene);
  static void ResetLoadFlags();
  static void ClearCallbacksAtStop();

  void OnAssetLoadComplete(const Loader& loader);
  void OnEngineSceneLoaded(Handle<Scene> engineScene);
  void StopListening();
  void Fail();

  void InitScene(Scene& engineScene);
  Handle<SceneObject> RootInEngineScene() const;
  void DisabledOtherScene() const;
  void InitLight();
  void InitActivedCamera() const;

  static inline SlotMap<std::string, Pointer> s_XScenes;
  static inline Pointer s_Active;
  static inline Pointer s_ActiveLast;

  Handle<SceneObject> m_XSceneRoot;
  Handle<Scene> m_EngineScene;
  Callback<void(Handle<Scene>, LoadSceneMode)> m_SceneListener;
  bool m_HasFailed = false;
};

}  // namespace waystone
