#pragma once

#include <string>
#include <vector>

#include "engine/content/bundle.h"

namespace waystone {

/// How long a bundle took, in seconds.
struct AssetBundleLoadInfo {
  float loadTime = 0;
  float downloadTime = 0;
  std::string assetBundleName;
};

/// The record of one loaded bundle. It is shared, and stays safe to read after the bundle is unloaded.
/// Times are whole seconds of game time. Main thread only.
class XAssetBundle {
 public:
  static constexpr int c_Never = -1;

  /// The game clock as the timers count it.
  static int Now();
  void UnLoad(bool unloadAllLoadedObjects);

  /// References held on its assets; the asset cache keeps it.
  int RawReferenceCount = 0;
  /// c_Never exempts the bundle from unloading; no other value means anything.
  int DestoryTime = 20;
  /// From when it may be unloaded, or c_Never while no timer runs.
  int BeginDestoryTime = c_Never;
  bool IsAssetLoading = false;

  Handle<Bundle> bundle;
  std::string BundleName;
  int LoadDoneFrame = -1;
  /// Always 1. The count that matters is AssetBundleManager::GetReferenceCount.
  int ReferenceCount = 1;

 private:
  friend class AssetBundleManager;
  friend class AssetCache;

  /// Into the manager's table, whose entries stay: the unload pass reads it without a lookup.
  const int* m_ManagerCount = nullptr;
  /// The manager's list of the bundles it needs, which stays as long as the manager: a load that finds
  /// the record reads it without a lookup.
  const std::vector<std::string>* m_Dependence = nullptr;
  /// The manager's load times of the bundle, whose entries stay: an asset's load reads them without a
  /// lookup.
  const AssetBundleLoadInfo* m_LoadInfo = nullptr;
  /// How many of its cached assets have a count above 0.
  int m_ReferencedAssets = 0;
  /// Whether it is on the asset cache's list of bundles that the unload pass looks at.
  bool m_UnloadCandidate = false;
};

}  // namespace waystone
