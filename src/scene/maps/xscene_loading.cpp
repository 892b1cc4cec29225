/*
 * Runs the loading and unloading of map scenes as routines that span frames. LoadScene and
 * PreLoadScene both start UnloadAllScene, which waits for its turn, reuses a registered scene or
 * opens the placeholder, clears out the others where the mode asks for it, and ends in Load. Then
 * two signals come back: the asset loader reports progress and the outcome, and the engine's scene
 * event starts OnComplete. The flag isLoading covers the time between the routine's end and those
 * signals, so that the next request keeps waiting.
 */
#include <algorithm>

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "core/logging/xlogger.h"
#include "core/timers/timer_manager.h"
#include "engine/content/importer.h"
#include "engine/objects/frame.h"
#include "engine/render/cameras/camera.h"
#include "scene/maps/xscene.h"

namespace waystone {
namespace {

constexpr const char* c_EmptySceneName = "Empty";
/// Stands where the scene to be loaded is named, when there is none.
constexpr const char* c_NoScene = "EmptyScene";
constexpr float c_EmptyCameraDepth = -99;

/// A request's place in the queue, until its routine ends in whatever way.
class Turn {
 public:
  Turn() { s_Queue.push_back(this); }
  Turn(const Turn&) = delete;
  // Erases by value rather than popping the front, so a routine destroyed while it still waits
  // leaves no dead entry to block those behind it.
  ~Turn() { std::erase(s_Queue, this); }

  bool hasCome() const { return s_Queue.front() == this; }

 private:
  static inline std::vector<const Turn*> s_Queue;
};

bool IsSceneOf(const Scene& scene, std::string_view assetName) {
  return EqualsIgnoreCase(scene.name(), assetName) || EqualsIgnoreCase(scene.name(), StemOf(assetName));
}

/// A bundle that failed stays failed, but a map that cannot be entered deserves another try.
void ForgetFailure(const std::string& assetName) {
  const auto bundles = AssetBundleManager::Instance();
  if (!bundles || bundles->errors().empty()) return;
  const std::string bundle = AssetManager::Instance().GetAssetBundleName(assetName);
  if (!bundle.empty()) bundles->ForgetSceneFailure(bundle);
}

}  // namespace

void XScene::LoadScene(std::string assetName, LoadSceneMode mode) {
  ClearCallbacksAtStop();
  TimerManager::AddRoutine(UnloadAllScene(std::move(assetName), mode, false));
}
void XScene::PreLoadScene(std::string assetName, LoadSceneMode mode) {
  ClearCallbacksAtStop();
  TimerManager::AddRoutine(UnloadAllScene(std::move(assetName), mode, true));
}
void XScene::UnLoadAllScene() { LoadScene("", LoadSceneMode::Single); }
void XScene::UnloadScene() { TimerManager::AddRoutine(UnloadScene(shared_from_this(), c_NoScene)); }

void XScene::CreateEmptyScene() {
  if (SceneLoader::Find(c_EmptySceneName)) return;
  Scene& scene = Scene::Create(c_EmptySceneName);
  SceneObject::Create("EmptyCamera", scene).AddComponent<Camera>().depth = c_EmptyCameraDepth;
  scene.Open();
}

Routine XScene::UnloadAllScene(std::string assetName, LoadSceneMode mode, bool isPreload) {
  const Turn turn;
  const auto isLoading = [](const auto& entry) { return entry.second->isLoading; };
  while (!turn.hasCome() || std::ranges::any_of(s_XScenes, isLoading)) co_await NextFrame();

  // Dropping a failed scene here makes the request load it afresh; otherwise it would count as
  // present and be activated.
  if (ContainsScene(assetName) && s_XScenes[assetName]->m_HasFailed) s_XScenes.erase(assetName);
  if (ContainsScene(assetName)) {
    const Pointer scene = s_XScenes[assetName];
    scene->ActivedScene();
    scene->DisabledOtherScene();
    co_await NextFrame();
    onComplete(scene);
  } else if (mode == LoadSceneMode::Single) {
    CreateEmptyScene();
  }

  if (mode == LoadSceneMode::Single && !isPreload) {
    for (const Pointer& other : Registered()) {
      if (other->assetName != assetName)
        co_await UnloadScene(other, assetName.empty() ? c_NoScene : assetName);
    }
  }
  if (!assetName.empty()) LoadInternalScene(assetName, mode, isPreload);
}

void XScene::LoadInternalScene(const std::string& assetName, LoadSceneMode mode, bool isPreload) {
  // A scene that UnloadAllScene has just reused needs no load. OnComplete will not run for it, so
  // the flags are reset here.
  if (ContainsScene(assetName)) return ResetLoadFlags();
  const auto scene = std::make_shared<XScene>(assetName, mode);
  if (mode == LoadSceneMode::Additive) scene->lightmapDataIndexOffset = 0;
  scene->Load(isPreload);
  s_XScenes.Add(assetName, scene);
}

// Sets the flags before it asks for the scene, since the request can fail on the spot and Fail
// must have the last word. LoadInternalScene registers a failed scene too, and the next request
// finds it by m_HasFailed.
void XScene::Load(bool preload) {
  isPreload = preload;
  isLoading = true;
  m_HasFailed = false;
  StopListening();
  const Pointer self = shared_from_this();
  m_SceneListener = [weak = weak_from_this()](Handle<Scene> engineScene, LoadSceneMode) {
    if (const Pointer scene = weak.lock()) scene->OnEngineSceneLoaded(engineScene);
  };
  SceneLoader::onSceneLoaded().Add(m_SceneListener);

  ForgetFailure(assetName);
  const Loader loader = AssetUtility::LoadScene(assetName, loadSceneMode);
  if (!loader) return Fail();
  // A strong pointer here would let the loader own itself through its own callback and never be
  // freed.
  loader->onProgress.Add([weak = std::weak_ptr(loader)](float progress) {
    onProgress(progress);
    onProgressLoader(weak.lock());
  });
  loader->onComplete.Add([self](const Loader& done) { self->OnAssetLoadComplete(done); });
}

void XScene::StopListening() { SceneLoader::onSceneLoaded().Remove(std::exchange(m_SceneListener, nullptr)); }

void XScene::Fail() {
  StopListening();
  isLoading = false;
  m_HasFailed = true;
}

// Success ends the load here only if the engine scene is already set; otherwise OnComplete clears
// isLoading. With testErr set, a good load takes the failure path too, but is not logged.
void XScene::OnAssetLoadComplete(const Loader& loader) {
  if (!testErr && loader->Error().empty()) {
    if (m_EngineScene) isLoading = false;
    return;
  }
  Fail();
  onError(loader);
  if (testErr) return;
  const std::string text = Format("XScene.OnAssetLoadComplete Error {0}", loader->Error());
  XLogger::ERROR(text);
  XLogger::ReportException("场景加载异常", text, "XScene::OnAssetLoadComplete");
}

// Loads never overlap, so it is this scene that the engine has loaded.
void XScene::OnEngineSceneLoaded(Handle<Scene> engineScene) {
  if (!testErr) TimerManager::AddRoutine(OnComplete(shared_from_this(), engineScene));
}

// Clears isLoading before the wait, so a queued request may go on before onComplete is called. The
// callback gets s_Active rather than the scene passed in, and a preload makes no call.
Routine XScene::OnComplete(Pointer scene, Handle<Scene> engineScene) {
  scene->StopListening();
  scene->InitScene(*engineScene);
  scene->isLoading = false;
  co_await NextFrame();
  if (!scene->isPreload) onComplete(s_Active);
  ResetLoadFlags();
}

// Subscribed during play, so it runs before the Lua host disposes its state at the stop.
void XScene::ClearCallbacksAtStop() {
  static bool s_IsSubscribed = false;
  if (std::exchange(s_IsSubscribed, true)) return;
  Frame::onStopping().Add([] {
    onProgress = nullptr;
    onProgressLoader = nullptr;
    onComplete = nullptr;
    onDisable = nullptr;
    onError = nullptr;
  });
}

void XScene::ResetLoadFlags() {
  thisLoadNoUnloadasset = thisLoadNoUnloadassetBefore = thisLoadNoUnloadassetRoot = false;
}

// When the scene to be loaded is active already, this one stays loaded and only gives up its bundle.
Routine XScene::UnloadScene(Pointer scene, std::string loadAssetName) {
  // A plain unload passes "EmptyScene", which differs from the placeholder's "Empty", so this
  // branch runs even while the placeholder is active.
  if (!IsSceneOf(Scene::active(), loadAssetName)) {
    scene->isUnload = true;
    scene->m_XSceneRoot = nullptr;
    if (Scene::opened().size() == 1) CreateEmptyScene();
    if (s_ActiveLast == scene) s_ActiveLast = nullptr;
    // The routine holds the scene by value, so erasing it from the register does not destroy it
    // before the callback and the awaits below.
    s_XScenes.erase(scene->assetName);
    onDisable(scene);
    if (scene->m_EngineScene) co_await SceneLoader::UnloadAsync(scene->m_EngineScene);
  }
  co_await AssetManager::Instance().UnloadScene(scene->assetName);
}

}  // namespace waystone
