/*
 * Polls a load once a frame, shows the loading view for it at most once per run and tears the view
 * down when the load is done. The template outlives the view: it stays held until another replaces
 * it or the component is destroyed, while the instance and the Lua table go each time.
 */
#include "assets/templates/view_loader.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"

namespace waystone {

void ViewLoader::ReStart() {
  if (!loader) return XLogger::ERROR("ViewLoader::Start loader is null");
  // An earlier watch must end first, or it could remove the view under the new one. A view still
  // up is kept and refreshed with the new loader and target.
  StopAllRoutines();
  if (instanceLoadSceneObject) InitLoadView();
  StartRoutine(CheckLoader());
}

Routine ViewLoader::CheckLoader() {
  bool hasBegunShowing = false;
  while (!IsTargetDone()) {
    if (!instanceLoadSceneObject && !hasBegunShowing && (!checkDownload || loader->IsDownloading())) {
      // Set before the wait, so a template that fails to load is not asked for again each frame.
      hasBegunShowing = true;
      co_await ShowLoadView();
    }
    co_await NextFrame();
  }
  DestoryObject();
}

Routine ViewLoader::ShowLoadView() {
  if (AssetCache::ContainsRawObject(loadtemplate)) {
    HoldTemplate(AssetCache::GetRawObject<SceneObject>(loadtemplate));
    InitLoadView();
    co_return;
  }
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(loadtemplate);
  if (!handle) co_return;
  handle->Update();
  co_await handle;
  if (!handle->Error().empty()) co_return;
  HoldTemplate(handle->GetRawObject<SceneObject>());
  // The target may have finished during the wait; the template is then kept for the next time and
  // no view appears.
  if (!IsTargetDone()) InitLoadView();
}

void ViewLoader::HoldTemplate(Handle<SceneObject> taken) {
  // When both are the same object, the extra reference is given back and one remains.
  const Handle<SceneObject> before = std::exchange(rawLoadSceneObject, taken);
  if (before) AssetUtility::DestroyAsset(before);
}

void ViewLoader::InitLoadView() {
  if (!rawLoadSceneObject) return;
  if (!instanceLoadSceneObject)
    instanceLoadSceneObject = SceneObject::Instantiate(*rawLoadSceneObject, transform());
  // OnDisable drops the function, so it is looked up again here when needed.
  if (const LuaState* lua = LuaEnvironment::LuaEnv(); lua && !G_FUNC_CREATE_VIEW) {
    G_FUNC_CREATE_VIEW = lua->globals().Get("G_FUNC_CREATE_VIEW");
  }
  if (!G_FUNC_CREATE_VIEW) return XLogger::ERROR("ViewLoader::InitLoadView G_FUNC_CREATE_VIEW is null");
  // Copies, because the script may disable or destroy this component.
  if (!m_LuaViewObject)
    m_LuaViewObject = LuaValue(G_FUNC_CREATE_VIEW).Call<LuaValue>(luaViewName, instanceLoadSceneObject);
  const LuaValue view = m_LuaViewObject;
  view.Set("asyncLoader", loader);
  view.Set("targetViewName", targetViewName);
  view.Get("on_open_refresh").Call(view);
}

void ViewLoader::DestoryObject() {
  // Emptied first, so a call from inside dispose finds no view to dispose twice. The script lets
  // go before its instance is destroyed.
  if (const LuaValue view = std::exchange(m_LuaViewObject, nullptr)) {
    const LuaValue dispose = view.Get("dispose");
    dispose ? dispose.Call(view) : XLogger::ERROR("ViewLoader::OnDestroy dispose is null");
  }
  if (const Handle<SceneObject> instance = std::exchange(instanceLoadSceneObject, nullptr))
    instance->DestroyImmediate();
}

// The template goes back also when the script's dispose fails.
void ViewLoader::OnDestroy() {
  Guarded([this] { DestoryObject(); });
  HoldTemplate(nullptr);
}

}  // namespace waystone
