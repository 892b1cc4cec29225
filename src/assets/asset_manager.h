#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/loading/asset_internal_loader.h"
#include "assets/loading/asset_loader_options.h"
#include "core/collections/dictionary_ext.h"

namespace waystone {

class AssetBundleDownloader;

/// Drives the pending load handles once a frame, and holds the loading policy. Its hidden object also
/// carries the bundle and download managers. Whatever asks the policy throws before Initialize. Main thread
/// only.
class AssetManager final : public Component {
 public:
  /// In seconds. Each time is set once.
  struct AssetLoadProfilerInfo {
    std::string assetName;
    float loadTime = 0;
    float abloadTime = 0;
    float downloadTime = 0;
    float createTime = 0;
  };
  using Handles = DictionaryExt<std::string, LoadHandle>;
  using ProfilerInfos = std::unordered_map<std::string, AssetLoadProfilerInfo>;

  /// Throws once the run is ending and the manager is gone.
  static AssetManager& Instance();

  void Initialize(std::shared_ptr<AssetLoaderOptions> options);
  /// Null before Initialize.
  const std::shared_ptr<AssetLoaderOptions>& assetLoaderOptions() const {
    return AssetLoaderOptions::s_Instance;
  }
  AssetLoaderOptions& policy() const { return AssetLoaderOptions::Instance(); }

  LoadHandle LoadBundleAsset(const std::string& assetName, const ClassInfo* type);
  Handle<Object> GetCacheObject(const std::string& assetsName) const;
  /// Unloads the scene's bundle, and those that only it needed, in its first step.
  static Routine UnloadScene(std::string assetName);

  void RecordAsset(const std::string& name) const { policy().RecordAsset(name); }
  std::string GetAssetPathAlName(const std::string& name) const { return policy().GetAssetPathAtName(name); }
  bool IsEditorLoad(const std::string& name) const { return policy().IsEditorLoad(name); }
  std::string GetAssetBundleName(const std::string& name) const { return policy().GetAssetBundleName(name); }
  int GetAssetBundleSize(const std::string& bundle) const { return policy().GetAssetBundleByteSize(bundle); }
  uint32_t GetAssetBundleCrc(const std::string& bundle) const { return policy().GetAssetBundleCrc(bundle); }
  std::string GetAssetBundleMd5(const std::string& bundle) const {
    return policy().GetAssetBundleMd5(bundle);
  }
  std::string GetAssetBundleHash(const std::string& bundle) const;
  std::string GetAssetDownloadSavePath(const std::string& path) const;
  std::vector<std::string> GetAssetBundleDependence(const std::string& bundle) const;
  /// The size of the asset's bundle.
  int GetAssetBundleSizeName(const std::string& assetName) const;
  /// The file that holds the bundle in the installed package.
  const std::string& BuildinFileOf(const std::string& bundle) const;

  bool IsNeedDownloadAssetBundle(const std::string& bundle) const;
  /// Those of the bundle and its dependencies that are neither saved nor built in.
  std::vector<std::string> GetNeedDownloadAssetBundle(const std::string& bundle) const;
  std::vector<std::string> GetNeedDownloadAssetBundleByAssetName(const std::string& assetName) const;
  /// Queues the download of the version that the file list names, or joins it.
  std::shared_ptr<AssetBundleDownloader> DownloadBundle(const std::string& bundle, int priority) const;

  /// Good until the next call.
  AssetLoadProfilerInfo& GetProfilerInfo(const std::string& assetName);
  void RecordLoadTime(const std::string& assetName, float seconds, const std::string& bundle);
  /// The same for an asset of the bundle of `record`.
  void RecordLoadTime(const std::string& assetName, float seconds, const XAssetBundle& record);
  const ProfilerInfos& assetLoaderProfilerInfos() const { return m_AssetLoaderProfilerInfos; }
  const Handles& assetLoader() const { return m_AssetLoader; }

  // There is no sweep of unused assets: these only count, and the profiler shows the figures.
  void UnloadUnusedAssets() {}
  void UnloadAllAssets() {}
  void UnloadUnusedAssetsCount() { ++unloadResCount; }
  static Routine UnloadUnusedAssetsRoutine();
  static inline float unloadtimetag = 0;
  static inline int unloadBundleCountGC = 60;
  static inline int unloadResCountGC = 5;
  int unloadBundleCount = 0;
  int unloadResCount = 0;
  bool isStartUnloadUnusedRoutine = false;
  /// While it is set, no handle is driven.
  bool isUnloadUnusedAssetsing = false;
  Event<> gcBeforeAction;
  Event<> gcAfterAction;

  /// Whether the coming and going of bundles is logged; with a filter, only of those it names.
  static inline bool LogEnabled = true;
  static inline std::optional<std::vector<std::string>> UnLogFilter;

 private:
  // An idle frame tests the two tables and nothing else.
  void OnUpdate() override {
    if (m_AssetLoader.Count() > 0 || !m_FrameAddLoader.empty()) UpdateLoading();
  }
  void UpdateLoading();
  LoadHandle* FindMade(const std::string& key);
  void AddMade(LoadHandle handle);
  /// A key is in one of the two tables at most, so the made ones join the driven ones without a test.
  void AdmitNewHandles();
  /// Drops the completed handles, which m_TempList holds in the order of m_Driven.
  void ForgetCompleted();
  /// Whether it is done.
  static bool Drive(AssetInternalLoader& handle);

  static void RecordTimes(AssetLoadProfilerInfo& info, float seconds, const AssetBundleLoadInfo& bundleInfo);
  void ReadFileMd5Dict();
  void OnAssetBundleLoadComplete(const XAssetBundle& record);
  void OnAssetBundleUnLoadComplete(const XAssetBundle& record);

  static inline Handle<AssetManager> m_Instance;
  Handles m_AssetLoader;
  /// The handles of m_AssetLoader in the order of their positions, which a pass walks without looking
  /// each up by its name. m_AssetLoader holds them.
  std::vector<AssetInternalLoader*> m_Driven;
  /// Made since the last pass, so that a pass never changes the table it walks. In the order made:
  /// nothing leaves it but all at once.
  std::vector<LoadHandle> m_FrameAddLoader;
  /// The positions in m_FrameAddLoader by name. The names are the handles' own.
  using MadeIndex = std::unordered_map<std::string_view, size_t>;
  MadeIndex m_FrameAddIndex;
  /// Nodes of m_FrameAddIndex kept when it is emptied: a steady stream of loads allocates none for it.
  std::vector<MadeIndex::node_type> m_SpareMadeNodes;
  std::vector<LoadHandle> m_TempList;
  std::unordered_map<std::string, std::string> filemd5_Dict;
  ProfilerInfos m_AssetLoaderProfilerInfos;
};

}  // namespace waystone
