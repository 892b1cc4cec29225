/*
 * Takes bundles from request to record. A request counts the dependencies and queues a loader for
 * each bundle that has none; DriveLoaders then advances the front of the queue each frame, and
 * Settle turns a finished loader into a record or an entry in m_Error. Callers poll, and Examine
 * answers them from the queue and the failures. Reference counts are kept by name, apart from the
 * records, so they exist before a bundle is loaded and after it is gone.
 */
#include "assets/bundles/asset_bundle_manager.h"

#include "assets/asset_manager.h"
#include "assets/cache/asset_cache.h"
#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

std::string LogPath() { return AssetDefine::ExternalSDCardsPath() + "logs/assetload.log"; }

}  // namespace

void AssetBundleManager::OnWake() {
  m_Instance = this;
  if (testlog) XLogger::ClearRecordLog(LogPath());
}

void AssetBundleManager::WriteLogLine(const std::string& line) {
  XLogger::RecordLog(LogPath(), line, "LOG ");
}

int AssetBundleManager::MaxLoadCount() const {
  return AssetManager::Instance().policy().GetAssetBundleLoadMaxNum();
}

// Records keep pointers to these lists. That works because an unordered_map doesn't move its
// elements when it grows, so entries must not be erased while a record lives.
const AssetBundleManager::Names& AssetBundleManager::GetDependence(const std::string& bundle) {
  if (const auto found = m_Dependence.find(bundle); found != m_Dependence.end()) return found->second;
  return m_Dependence[bundle] = AssetManager::Instance().GetAssetBundleDependence(bundle);
}

AssetBundleManager::AssetBundleLoadInfo& AssetBundleManager::GetAssetBundleLoadInfo(
    const std::string& bundle) {
  const auto [info, isNew] = m_XAssetBundleLoadInfos.try_emplace(bundle);
  if (isNew) info->second.assetBundleName = bundle;
  return info->second;
}

int AssetBundleManager::GetReferenceCount(const std::string& bundle) const {
  const auto found = m_XAssetBundleRefCountMap.find(bundle);
  return found == m_XAssetBundleRefCountMap.end() ? 0 : found->second;
}

int AssetBundleManager::CalcAssetBundleRefCount(const std::string& bundle, int change) {
  return m_XAssetBundleRefCountMap[bundle] += change;
}

bool AssetBundleManager::IsSettled(const std::string& bundle) const {
  return m_XAssetBundleMap.contains(bundle) || m_Error.contains(bundle);
}

const AssetBundleManager::Record* AssetBundleManager::LoadAssetBundle(const std::string& bundle) {
  AddReverseRefs(bundle);
  if (const Record* record = m_XAssetBundleMap.Find(bundle)) {
    DependenceRectify(bundle, DependenceOf(**record, bundle));
    return record;
  }
  // Dependencies are counted only by the call that starts the loader. If A needs B, the first
  // request brings B to 1, and asking again while A loads leaves it there.
  if (LoadAssetBundleInternal(bundle, bundle)) LoadDependence(bundle);
  return nullptr;
}

// What the next request counts again is uncounted here.
void AssetBundleManager::ForgetSceneFailure(const std::string& bundle) {
  // A failed scene bundle will be loaded anew, which counts all its dependencies again, so each
  // loses one here: a dependency at 1 drops to 0 and returns to 1. If the scene bundle is loaded,
  // DependenceRectify will count just the dependencies that had failed.
  const bool hasFailed = m_Error.erase(bundle) > 0;
  if (hasFailed) m_XAssetBundleRefCountMap[bundle] = 0;
  for (const std::string& dependency : GetDependence(bundle)) {
    const bool isRectified = m_Error.erase(dependency) > 0 && m_XAssetBundleMap.contains(bundle);
    if (hasFailed || isRectified) CalcAssetBundleRefCount(dependency, -1);
  }
}

void AssetBundleManager::AddReverseRefs(const std::string& bundle) {
  // A repeated request stops here, so a bundle stands once in the list of each dependency. While
  // such a list exists, the unload pass leaves the dependency alone.
  if (!m_LoadRootBundleNames.insert(bundle).second) return;
  for (const std::string& dependency : GetDependence(bundle))
    m_LoadReverseRefMap[dependency].push_back(bundle);
}

void AssetBundleManager::LoadDependence(const std::string& bundle) {
  for (const std::string& dependency : GetDependence(bundle)) LoadAssetBundleInternal(dependency, bundle);
}

// Fills gaps for a loaded bundle. One that came in as a dependency of another never queued its
// own, so they start when it is requested itself. Those loaded, failed or under way are skipped
// and not counted again.
void AssetBundleManager::DependenceRectify(const std::string& bundle, const Names& dependencies) {
  for (const std::string& dependency : dependencies) {
    if (!IsSettled(dependency) && !LoaderOf(dependency)) LoadAssetBundleInternal(dependency, bundle);
  }
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& bundle, const std::string& parent) {
  if (bundle.empty()) return false;
  // A bundle passed as its own parent is the requested one and adds nothing; a dependency adds 1,
  // even if it is already loaded, loading or failed.
  const int count = CalcAssetBundleRefCount(bundle, bundle == parent ? 0 : 1);
  if (const Record* record = m_XAssetBundleMap.Find(bundle)) {
    if (!(*record)->bundle) {
      Log::Warning(Format(
          "AssetBundleManager::LoadAssetBundleInternal m_XAssetBundleMap Bundle is null assetBundleName:{0}",
          bundle));
    }
    StopUnloadTimer(**record);
    return false;
  }
  WriteLog(bundle == parent ? "Load:{0} {1}" : "              Load:{0} {1}", bundle, count);
  if (LoaderOf(bundle) || m_Error.contains(bundle)) return false;
  m_AssetLoading.Add(bundle, std::make_shared<AssetBundleLoader>(bundle));
  m_SrotTag = true;
  return true;
}

AssetBundleLoader* AssetBundleManager::LoaderOf(const std::string& bundle) {
  const auto* loader = m_AssetLoading.Find(bundle);
  return loader ? loader->get() : nullptr;
}

bool AssetBundleManager::ExamineAssetBundle(const std::string& bundle, std::string& error) {
  return Examine(bundle, nullptr, error);
}

// True means that nothing is loading or failed, not that the bundle is loaded; GetTryXAssetBundle
// needs a record for that. The first obstacle in the list decides: with A loading and B failed
// after it, the error stays empty until A has settled.
bool AssetBundleManager::Examine(const std::string& bundle, const Names* dependencies, std::string& error) {
  error.clear();
  if (bundle.empty() || LoaderOf(bundle)) return false;
  if (const auto failed = m_Error.find(bundle); failed != m_Error.end()) {
    error = failed->second;
    return false;
  }
  for (const std::string& dependency : dependencies ? *dependencies : GetDependence(bundle)) {
    if (LoaderOf(dependency)) return false;
    if (const auto failed = m_Error.find(dependency); failed != m_Error.end()) {
      error = Format("dependence load error: {0}  des={1}", dependency, failed->second);
      return false;
    }
  }
  return true;
}

AssetBundleManager::Record AssetBundleManager::GetTryXAssetBundle(const std::string& bundle,
                                                                  const Record* record, std::string& error) {
  if (!record) {
    ExamineAssetBundle(bundle, error);
    return nullptr;
  }
  StopUnloadTimer(**record);
  return Examine(bundle, &DependenceOf(**record, bundle), error) ? *record : nullptr;
}

const AssetBundleManager::Names& AssetBundleManager::DependenceOf(const XAssetBundle& record,
                                                                  const std::string& bundle) {
  return record.m_Dependence ? *record.m_Dependence : GetDependence(bundle);
}

void AssetBundleManager::DriveLoaders() {
  if (std::exchange(m_SrotTag, false)) {
    m_AssetLoading.Sort([this](const std::string& a, const std::string& b) {
      return LoaderOf(a)->priority() > LoaderOf(b)->priority();
    });
  }
  const int limit = MaxLoadCount();
  // A limit of 0 or less drives the whole queue; with a limit of 3 and five loaders, the last two
  // wait.
  const int count = limit > 0 ? std::min(limit, m_AssetLoading.Count()) : m_AssetLoading.Count();
  for (int index = 0; index < count; ++index) {
    const std::shared_ptr<AssetBundleLoader> loader = m_AssetLoading.GetValue(index);
    loader->Update();
    if (!loader->IsDone()) continue;
    // Removal waits until the loop is over, as it could shift the indices still to be visited.
    // Until then LoaderOf still finds the bundle, so listeners called from Settle see it as
    // loading.
    m_TempList.push_back(loader->assetBundleName());
    Settle(*loader);
  }
  for (const std::string& bundle : m_TempList) m_AssetLoading.Remove(bundle);
  m_TempList.clear();
}

void AssetBundleManager::Settle(const AssetBundleLoader& loader) {
  const std::string& name = loader.assetBundleName();
  if (!loader.assetBundle()) {
    m_Error.try_emplace(name, loader.Error());
    return;
  }
  const auto record = std::make_shared<XAssetBundle>();
  record->bundle = loader.assetBundle();
  record->BundleName = name;
  record->LoadDoneFrame = Time::frameCount();
  // Points into the count map, so later changes by name show in the record without a lookup. As
  // with the dependency lists, the entry must outlive the record.
  record->m_ManagerCount = &m_XAssetBundleRefCountMap[name];
  record->m_Dependence = &GetDependence(name);
  record->m_LoadInfo = &GetAssetBundleLoadInfo(name);
  // This count holds a scene bundle against the unload pass until UnloadAssetBundle or UnloadScene
  // takes it back.
  if (record->bundle->isSceneBundle()) CalcAssetBundleRefCount(name, 1);
  m_XAssetBundleMap.TryAdd(name, record);
  AssetCache::AddUnloadCandidate(record);
  m_RestsUntil = 0;
  // Comes last, so that listeners find the record complete and in the map.
  onLoadComplete.InvokeGuarded(*record);
}

}  // namespace waystone
