/*
 * Carries one request from an asset name, through its bundle, to a loaded object or scene. The
 * first Update finishes from the cache or requests the bundle; as soon as the bundle is there the
 * load from it starts, and further updates watch the operation. IsDone is more than a query,
 * because the first call after the operation ends also takes over its result. Callers then fetch
 * the asset through AssetCache, with or without taking a reference. Text in m_Error means that the
 * load is over.
 */
#include "assets/loading/asset_internal_loader.h"

#include "assets/asset_manager.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"
#include "core/logging/xlogger.h"
#include "engine/base/build_kind.h"
#include "engine/objects/time.h"

namespace waystone {

namespace {

const ClassInfo& AnyObject() {
  static const ClassInfo& s_Object = ClassOf<Object>();
  return s_Object;
}

}  // namespace

// GetAssetBundleName reads m_AssetName, so that field must stay declared before m_AssetBundleName.
AssetInternalLoader::AssetInternalLoader(std::string assetName, const ClassInfo* assetType)
    : m_AssetName(std::move(assetName)),
      m_AssetBundleName(GetAssetBundleName()),
      m_AssetType(assetType ? assetType : &AnyObject()),
      m_Stopwatch(Time::preciseRealTime()) {
  if (m_AssetName == NonExist) m_Error = NonExist;
}

LoadHandle AssetInternalLoader::Get(const std::string& assetName, const ClassInfo* type) {
  return AssetManager::Instance().LoadBundleAsset(assetName, type);
}

std::string AssetInternalLoader::GetAssetBundleName() const {
  return AssetManager::Instance().GetAssetBundleName(m_AssetName);
}

void AssetInternalLoader::Update() {
  // IsDone() runs first because it may fill m_Asset, which the caching of a preload below depends
  // on.
  if (IsDone()) m_DownloadFiles.reset();
  if (m_AsyncOperation) {
    m_IsDone = m_AsyncOperation->isDone();
    if (m_IsDone && isPreLoad) CacheWithoutReference();
    return;
  }
  if (m_IsDone) return;
  // Just requested, the bundle's record is what the request found: no bundle settles or unloads in between.
  const std::shared_ptr<XAssetBundle>* requested = nullptr;
  // True only until RequestBundle sets m_ABLoading, so the bundle is requested once and then
  // polled.
  const bool isRequesting = !m_ABLoading;
  if (isRequesting) {
    m_AssetBundleName = GetAssetBundleName();
    if (FinishFromCache()) return;
    requested = RequestBundle();
  }
  m_IsDone = !m_Error.empty();
  if (m_IsDone) return;
  if (!m_XAssetBundle) {
    const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
    m_XAssetBundle = isRequesting ? bundles->GetTryXAssetBundle(m_AssetBundleName, requested, m_Error)
                                  : bundles->GetTryXAssetBundle(m_AssetBundleName, m_Error);
  }
  if (m_XAssetBundle) LoadFromBundle();
}

bool AssetInternalLoader::FinishFromCache() {
  if (!AssetCache::ContainsRawObject(m_AssetName)) return false;
  // Remembered, because the last holder may give it back before this one takes it.
  m_Asset = AssetCache::GetCacheRawObject(m_AssetName);
  // Kept because GetRawObject(type) and Instantiate hand this record to the cache along with the
  // asset.
  m_XAssetBundle = AssetBundleManager::Instance()->GetTryXAssetBundle(m_AssetBundleName, m_Error);
  m_IsDone = true;
  return true;
}

const std::shared_ptr<XAssetBundle>* AssetInternalLoader::RequestBundle() {
  m_LastDownloadSize = 0;
  m_ABLoading = true;
  AssetBundleManager::WriteLog("LoadAsset:{0}", m_AssetName);
  if (!m_AssetBundleName.empty()) return AssetBundleManager::Instance()->LoadAssetBundle(m_AssetBundleName);
  m_Error = Format("AssetInternalLoader::Update  m_AssetBundleName IsNullOrEmpty {0}", m_AssetName);
  if constexpr (c_DevelopmentBuild) {
    XLogger::WARNING_Format(
        "<color=red>AssetInternalLoader::Update  m_AssetBundleName IsNullOrEmpty <color=yellow>{0}</color>  "
        "资源没有! </color>",
        m_AssetName);
  }
  return nullptr;
}

void AssetInternalLoader::LoadFromBundle() {
  const Handle<Bundle> bundle = m_XAssetBundle->bundle;
  if (bundle && bundle->isSceneBundle()) {
    // A preloaded scene is done once its bundle is here; the scene itself is not started.
    m_IsDone = isPreLoad;
    if (m_IsDone) return;
    m_AsyncOperation = SceneLoader::LoadAsync(*bundle, bundle->sceneNames().front(), loadSceneMode);
  } else {
    if (bundle) m_AsyncOperation = bundle->LoadAsyncIfHeld(m_AssetName, *m_AssetType);
    if (!m_AsyncOperation) {
      m_Error =
          Format("XAssetBundle Contains false name={0},assetBundleName={1}", m_AssetName, m_AssetBundleName);
    }
  }
  // Paired with the EndAssetLoading call in NoteOperationDone.
  if (m_AsyncOperation) m_XAssetBundle->IsAssetLoading = true;
  startloadTime = Time::realTime();
}

bool AssetInternalLoader::IsDone() {
  if (!m_Error.empty()) return true;
  if (!m_AsyncOperation) {
    // Without an operation, a loaded scene bundle counts as done by itself.
    return m_IsDone || (m_XAssetBundle && m_XAssetBundle->bundle && m_XAssetBundle->bundle->isSceneBundle());
  }
  if (!m_AsyncOperation->isDone()) return false;
  // The flag is set before the call, so however often this is asked, EndAssetLoading is called and
  // the load time recorded once.
  if (!std::exchange(m_OperationNoted, true)) NoteOperationDone();
  return true;
}

void AssetInternalLoader::NoteOperationDone() {
  AssetBundleManager::Instance()->EndAssetLoading(*m_XAssetBundle);
  m_Error = m_AsyncOperation->error();
  // An operation of another kind leaves m_Asset empty without an error.
  if (const auto* request = dynamic_cast<const AssetRequest*>(m_AsyncOperation.get())) {
    m_Asset = request->asset();
    // A request that ends with neither asset nor error becomes an error here, so that an empty
    // result is not taken for a success.
    if (!m_Asset && m_Error.empty()) m_Error = Format("{0} holds no {1}", m_AssetName, *m_AssetType);
  }
  AssetManager::Instance().RecordLoadTime(m_AssetName, Time::realTime() - startloadTime, *m_XAssetBundle);
}

void AssetInternalLoader::Complete() {
  onProgress.InvokeGuarded(1);
  onProgress.Clear();
  m_IsCompleting = true;
  // Without listeners there is nobody to hand the handle to, and no reference is taken for them.
  if (onComplete.count() > 0) onComplete.InvokeGuarded(shared_from_this());
  onComplete.Clear();
}

float AssetInternalLoader::GetProgress() {
  if (IsDone()) return 1;
  const float bundles =
      AssetBundleManager::Instance()->GetAssetBundleAllDependenceProgress(m_AssetBundleName);
  // Bundles and operation each make up half: bundles at 1 and the operation at 0.5 give 0.75, and
  // without an operation the value stops at 0.5.
  return Clamp01((bundles + (m_AsyncOperation ? m_AsyncOperation->progress() : 0)) / 2);
}

Handle<Object> AssetInternalLoader::GetRawObject() const {
  if (isDone() && !m_Error.empty()) return nullptr;
  const Handle<Object> cached = AssetCache::GetCacheRawObject(m_AssetName);
  if (cached) return cached;
  // A bundle that is unloaded takes its assets with it.
  return m_Asset ? m_Asset : nullptr;
}

// The type is ignored here; the one that counts was given to the constructor and used for the
// load.
Handle<Object> AssetInternalLoader::GetRawObject(const ClassInfo* /*type*/) {
  const Handle<Object> asset = GetRawObject();
  return asset ? AssetCache::AddRawObject(m_XAssetBundle, asset, m_AssetName) : nullptr;
}

Handle<Object> AssetInternalLoader::CacheWithoutReference() {
  const Handle<Object> asset = GetRawObject();
  return asset ? AssetCache::AddRawObjectNotRef(m_XAssetBundle, asset, m_AssetName) : nullptr;
}

Handle<Object> AssetInternalLoader::Instantiate(Handle<Transform> parent) {
  const Handle<Object> asset = GetRawObject();
  if (!asset) return nullptr;
  const double start = Time::preciseRealTime();
  const Handle<Object> instance = AssetCache::InstantiateObject(m_XAssetBundle, asset, m_AssetName, parent);
  float& createTime = AssetManager::Instance().GetProfilerInfo(m_AssetName).createTime;
  // The first positive time is kept, so later clones do not change it.
  if (createTime <= 0) createTime = static_cast<float>(Time::preciseRealTime() - start);
  return instance;
}

}  // namespace waystone
