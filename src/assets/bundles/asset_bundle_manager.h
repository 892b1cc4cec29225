#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assets/bundles/asset_bundle_loader.h"
#include "assets/bundles/xasset_bundle.h"
#include "core/collections/dictionary_ext.h"
#include "engine/base/slot_map.h"
#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"

namespace waystone {

/// Owns the loaded bundles: opens each with those it needs, counts who needs what, and unloads one
/// unused bundle a frame. A bundle is loading, loaded or failed, and a failed one is not tried again.
/// Main thread only.
class AssetBundleManager final : public Component {
 public:
  using AssetBundleLoadInfo = waystone::AssetBundleLoadInfo;
  using Record = std::shared_ptr<XAssetBundle>;
  using Names = std::vector<std::string>;
  template <class T>
  using ByName = std::unordered_map<std::string, T>;

  /// Empty until the asset manager is first used.
  static Handle<AssetBundleManager> Instance() { return m_Instance; }

  /// The bundle's record when it is loaded already, or null. Good until a bundle next settles or unloads.
  const Record* LoadAssetBundle(const std::string& bundle);
  /// The record once the bundle and all it needs are loaded. Asking stops its unload timer.
  Record GetTryXAssetBundle(const std::string& bundle, std::string& error) {
    return GetTryXAssetBundle(bundle, m_XAssetBundleMap.Find(bundle), error);
  }
  /// The same with what LoadAssetBundle gave for the bundle just before, which spares looking it up.
  Record GetTryXAssetBundle(const std::string& bundle, const Record* record, std::string& error);
  /// False while it or a dependency is loading, and with an error when one has failed.
  bool ExamineAssetBundle(const std::string& bundle, std::string& error);

  /// For a load handle whose load from the bundle has ended.
  void EndAssetLoading(XAssetBundle& record);

  /// Releases a requested bundle and its dependencies.
  void UnloadAssetBundle(const std::string& bundle, bool immediately);
  /// Unloads it now, and the dependencies that nothing else needs.
  void UnloadScene(const std::string& bundle);
  /// Only forgets the failures, so that those bundles can be requested again.
  void UnloadAllAssetBundle() { m_Error.clear(); }
  /// The same for one scene bundle and its dependencies, just before it is requested again.
  void ForgetSceneFailure(const std::string& bundle);

  /// It may be below 0.
  int GetReferenceCount(const std::string& bundle) const;
  const Names& GetDependence(const std::string& bundle);
  AssetBundleLoadInfo& GetAssetBundleLoadInfo(const std::string& bundle);
  /// The same for the bundle of a record.
  const AssetBundleLoadInfo& GetAssetBundleLoadInfo(const XAssetBundle& record) {
    return record.m_LoadInfo ? *record.m_LoadInfo : GetAssetBundleLoadInfo(record.BundleName);
  }
  int MaxLoadCount() const;

  // With `dep`, of the bundle together with its dependencies.
  float GetAssetBundleProgress(const std::string& bundle);
  float GetAssetBundleAllDependenceProgress(const std::string& bundle);
  int64_t GetAssetBundleSize(const std::string& bundle, bool dep);
  int64_t GetAssetBundleReceivedBytes(const std::string& bundle, bool dep);
  bool IsDownloading(const std::string& bundle, bool dep);
  std::string GetDownloadInfoToString(const std::string& bundle);
  std::string GetDownloadSizeInfoToString(const std::string& bundle);

  const ByName<AssetBundleLoadInfo>& XAssetBundleLoadInfos() const { return m_XAssetBundleLoadInfos; }
  const SlotMap<std::string, Record>& XAssetBundleMap() const { return m_XAssetBundleMap; }
  const ByName<int>& XAssetBundleRefCountMap() const { return m_XAssetBundleRefCountMap; }
  const auto& AssetLoading() const { return m_AssetLoading; }
  const ByName<std::string>& errors() const { return m_Error; }
  /// For each dependency, the requested bundles that need it.
  const ByName<Names>& loadReverseRefMap() const { return m_LoadReverseRefMap; }
  const std::unordered_set<std::string>& loadRootBundleNames() const { return m_LoadRootBundleNames; }

  /// Appends to "logs/assetload.log" while `testlog` is on.
  static void WriteLog(std::string_view format, const auto&... arguments) {
    if (testlog) WriteLogLine(Format(format, arguments...));
  }
  static inline bool testlog = false;

  static inline Event<const XAssetBundle&> onLoadComplete;
  /// While the record still has its name and its bundle.
  static inline Event<const XAssetBundle&> onUnLoadComplete;

 private:
  void OnWake() override;
  // An idle frame tests the queue and the clock and nothing else.
  void OnUpdate() override {
    if (m_AssetLoading.Count() > 0) DriveLoaders();
  }
  void OnLateUpdate() override {
    if (Time::preciseTime() >= m_RestsUntil) CheckUnloadUnusedAssetBundle();
  }
  void DriveLoaders();
  static void WriteLogLine(const std::string& line);

  int CalcAssetBundleRefCount(const std::string& bundle, int change);
  void AddReverseRefs(const std::string& bundle);
  void RemoveReverseRefs(const std::string& bundle);
  /// Whether it started a loader.
  bool LoadAssetBundleInternal(const std::string& bundle, const std::string& parent);
  void LoadDependence(const std::string& bundle);
  void DependenceRectify(const std::string& bundle, const Names& dependencies);
  /// ExamineAssetBundle with the bundle's dependencies at hand, or without them (null).
  bool Examine(const std::string& bundle, const Names* dependencies, std::string& error);
  /// What the record keeps of its bundle's dependencies, or else what GetDependence finds.
  const Names& DependenceOf(const XAssetBundle& record, const std::string& bundle);
  void StopUnloadTimer(XAssetBundle& record);
  void Settle(const AssetBundleLoader& loader);
  bool IsSettled(const std::string& bundle) const;
  AssetBundleLoader* LoaderOf(const std::string& bundle);

  /// Whether the bundle is loaded.
  bool UnloadAssetBundleInternal(const std::string& bundle, bool immediately);
  void CheckUnloadUnusedAssetBundle();
  void DropStaleCandidates();
  static bool IsHeld(const XAssetBundle& record);
  void UnloadNow(const std::string& bundle);

  /// The bundle, then with `dep` its dependencies.
  void ForEachOf(const std::string& bundle, bool dep, const auto& visit);
  std::string RowsOf(const std::string& bundle, const auto& figures);

  static inline Handle<AssetBundleManager> m_Instance;
  ByName<AssetBundleLoadInfo> m_XAssetBundleLoadInfos;
  SlotMap<std::string, Record> m_XAssetBundleMap;
  ByName<int> m_XAssetBundleRefCountMap;
  ByName<Names> m_Dependence;
  DictionaryExt<std::string, std::shared_ptr<AssetBundleLoader>> m_AssetLoading;
  ByName<std::string> m_Error;
  ByName<Names> m_LoadReverseRefMap;
  std::unordered_set<std::string> m_LoadRootBundleNames;
  Names m_TempList;
  bool m_SrotTag = false;
  /// The game time until which the unload pass rests, having found nothing to do in that second.
  /// Timers run in whole seconds, so it rests until the next one, or until something happens to a
  /// bundle, which sets it to 0.
  double m_RestsUntil = 0;
};

}  // namespace waystone
