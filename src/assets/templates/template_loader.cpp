/*
 * Turns an asset name into one instance and takes it away again. A new name, the start or a
 * deferred enabling leads to Load, which takes a waiting instance from the pool or else asks for
 * the asset and waits for LoadDone; both ways end in InitSceneObject. m_Loader is set while a load
 * is pending, m_LoadSceneObject once the instance is there, and Clear empties both.
 */
#include "assets/templates/template_loader.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "assets/templates/gop_manager.h"

namespace waystone {

void TemplateLoader::OnStart() {
  m_isStart = true;
  if (!m_AssetName.empty() && !m_Loader) Load();
}

void TemplateLoader::OnEnable() {
  if (needOnEnableLoad && !m_AssetName.empty() && !m_LoadSceneObject) Load();
}

void TemplateLoader::OnDestroy() {
  Clear();
  onComplete.Clear();
}

void TemplateLoader::set_assetName(std::string name) {
  if (name == m_AssetName) return;
  // The pool files the instance under m_AssetName, so it has to go back while that is still the
  // old name.
  Clear();
  lastAssetName = std::exchange(m_AssetName, std::move(name));
  if (!m_isStart) return;
  if (!sceneObject().activeInHierarchy()) {
    needOnEnableLoad = true;
  } else if (!m_AssetName.empty()) {
    Load();
  }
}

void TemplateLoader::Load() {
  needOnEnableLoad = false;
  if (const Handle<SceneObjectPool> pool =
          isPool ? GopManager::TryGet(GopManager::UITemplateLoader) : nullptr) {
    // Without isCreate a pool that has none waiting gives nothing, and the asset is loaded below.
    m_LoadSceneObject = pool->Get(m_AssetName);
    if (m_LoadSceneObject) return InitSceneObject();
  }
  m_Loader = AssetUtility::LoadAsset<SceneObject>(m_AssetName);
  if (!m_Loader) return;
  // Asked for from inside the handle's own completion, it will never call back.
  if (m_Loader->isCompleting()) return LoadDone(LoadHandle(m_Loader));
  m_Loader->onComplete.Add({this, &TemplateLoader::LoadDone});
}

void TemplateLoader::LoadDone(const LoadHandle& handle) {
  // The event fires on a snapshot, so a listener before this one may have cleared the loader since.
  if (handle != m_Loader || m_LoadSceneObject || !handle->Error().empty()) return;
  const Handle<SceneObject> instance = handle->Instantiate<SceneObject>(transform());
  if (handle != m_Loader) return AssetCache::DiscardInstance(instance);  // the instance did so on waking
  DetachLoader();
  m_LoadSceneObject = instance;
  InitSceneObject();
}

void TemplateLoader::DetachLoader() {
  if (m_Loader) std::exchange(m_Loader, nullptr)->onComplete.RemoveAllOf(*this);
}

void TemplateLoader::Clear() {
  DetachLoader();
  // The member is emptied first, because releasing deactivates the instance, and a call back into
  // Clear must find nothing to return twice.
  const Handle<SceneObject> instance = std::exchange(m_LoadSceneObject, nullptr);
  const Handle<SceneObjectPool> pool =
      isPool && instance ? GopManager::TryGet(GopManager::UITemplateLoader) : nullptr;
  if (pool) {
    pool->Release(instance, m_AssetName);
  } else {
    AssetCache::DiscardInstance(instance);
  }
}

void TemplateLoader::SetEffectAvtive(bool active) {
  if (m_LoadSceneObject) m_LoadSceneObject->SetActive(active);
}

}  // namespace waystone
