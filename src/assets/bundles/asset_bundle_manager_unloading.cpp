#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"

namespace waystone {

void AssetBundleManager::UnloadAssetBundle(const std::string& bundle, bool immediately) {
  m_RestsUntil = 0;
  RemoveReverseRefs(bundle);
  if (!UnloadAssetBundleInternal(bundle, immediately)) return;
  for (const std::string& dependency : GetDependence(bundle))
    UnloadAssetBundleInternal(dependency, immediately);
}

void AssetBundleManager::RemoveReverseRefs(const std::string& bundle) {
  m_LoadRootBundleNames.erase(bundle);
  for (const std::string& dependency : GetDependence(bundle)) {
    const auto found = m_LoadReverseRefMap.find(dependency);
    if (found == m_LoadReverseRefMap.end()) continue;
    std::erase(found->second, bundle);
    if (found->second.empty()) m_LoadReverseRefMap.erase(found);
  }
}

bool AssetBundleManager::UnloadAssetBundleInternal(const std::string& bundle, bool immediately) {
  const int count = CalcAssetBundleRefCount(bundle, -1);
  const Record* record = m_XAssetBundleMap.Find(bundle);
  if (!record) return false;
  WriteLog("          UnloadAssetBundleInternal: {0} {1}", bundle, count);
  if (immediately && count <= 0) (*record)->BeginDestoryTime = XAssetBundle::Now();
  return true;
}

void AssetBundleManager::StopUnloadTimer(XAssetBundle& record) {
  record.BeginDestoryTime = XAssetBundle::c_Never;
  m_RestsUntil = 0;
}

void AssetBundleManager::EndAssetLoading(XAssetBundle& record) {
  record.IsAssetLoading = false;
  m_RestsUntil = 0;
}

bool AssetBundleManager::IsHeld(const XAssetBundle& record) {
  return record.RawReferenceCount > 0 || record.IsAssetLoading ||
         record.DestoryTime == XAssetBundle::c_Never || *record.m_ManagerCount > 0;
}

// One bundle a frame, so that a change of scene spreads its unloading. Only a bundle that holds no
// reference can go, and the asset cache lists those: a frame in which every bundle is in use looks at none.
void AssetBundleManager::CheckUnloadUnusedAssetBundle() {
  const int now = XAssetBundle::Now();
  DropStaleCandidates();
  for (size_t index = 0; index < AssetCache::UnloadCandidates.size(); ++index) {
    // Unloading calls back, and what is called may add to the list.
    const Record record = AssetCache::UnloadCandidates[index];
    const std::string& name = record->BundleName;
    if (IsHeld(*record) || record->BeginDestoryTime > now || m_LoadReverseRefMap.contains(name)) continue;
    if (record->BeginDestoryTime == XAssetBundle::c_Never)
      return AssetCache::CheckAssetBundleRawObjectRef(*record);
    if (m_LoadRootBundleNames.contains(name)) UnloadAssetBundle(name, true);
    WriteLog("UnLoad: {0}", name);
    return UnloadNow(name);
  }
  m_RestsUntil = static_cast<double>(now) + 1;
}

// A bundle leaves the list once it is referenced again, or unloaded; the cache puts it back when its
// last reference returns.
void AssetBundleManager::DropStaleCandidates() {
  std::erase_if(AssetCache::UnloadCandidates, [this](const Record& record) {
    const Record* loaded = m_XAssetBundleMap.Find(record->BundleName);
    const bool stale = record->RawReferenceCount > 0 || !loaded || *loaded != record;
    if (stale) record->m_UnloadCandidate = false;
    return stale;
  });
}

void AssetBundleManager::UnloadScene(const std::string& bundle) {
  if (bundle.empty()) return;
  UnloadAssetBundle(bundle, true);
  if (m_XAssetBundleMap.contains(bundle)) UnloadNow(bundle);
  for (const std::string& dependency : GetDependence(bundle)) {
    const Record* record = m_XAssetBundleMap.Find(dependency);
    if (!record || IsHeld(**record) || m_LoadReverseRefMap.contains(dependency)) continue;
    // One that was also requested for itself lets go of what it needs, as in the unload pass.
    if (m_LoadRootBundleNames.contains(dependency)) UnloadAssetBundle(dependency, true);
    UnloadNow(dependency);
  }
}

void AssetBundleManager::UnloadNow(const std::string& bundle) {
  const Record record = *m_XAssetBundleMap.Find(bundle);
  AssetCache::UnloadCacheByAssetBudnle(*record);
  m_XAssetBundleMap.erase(bundle);
  onUnLoadComplete.InvokeGuarded(*record);
  record->UnLoad(true);
}

}  // namespace waystone
