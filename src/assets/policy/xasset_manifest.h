#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/collections/name_table.h"
#include "engine/content/importer.h"

namespace waystone {

/// The table that turns an asset's name into its bundle, and a bundle into its CRC and all the
/// bundles it needs. A bundle's id is its place in the list of names.
class XAssetManifest final : public DataAsset {
 public:
  struct AssetBundleInfo {
    uint32_t m_AssetBundleCrc = 0;
    /// Direct and indirect.
    std::vector<int> m_AssetBundleDependencies;
  };

  /// Builds the tables. Throws for a bundle name that leaves the resource folder, a name listed
  /// twice, lists that do not pair up, an id that names no bundle, and bundles that need each other.
  void OnAfterDeserialize() override;
  /// Puts the table of assets back into the stored lists.
  void OnBeforeSerialize();

  /// Empty when the asset is not listed.
  std::string GetAssetBundleNameAtAssetName(const std::string& assetName) const;
  bool ContainsAsset(const std::string& assetName) const { return m_AssetsOrmBundles.contains(assetName); }
  /// -1 when the bundle is not listed.
  int GetAssetBundleIdxAlName(const std::string& bundleName) const;
  std::vector<int> GetAssetBundleIdxAlName(std::span<const std::string> bundleNames) const;
  /// The name of a bundle; nothing for an id out of range.
  std::optional<std::string> GetAssetNameAtIdx(int idx) const;
  std::vector<std::optional<std::string>> GetAssetNameAtIdx(std::span<const int> idxs) const;
  std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;
  /// 0 when the bundle is not listed.
  uint32_t GetAssetBundleCrc(const std::string& bundleName) const;
  const NameTable<int>& assetsOrmBundles() const { return m_AssetsOrmBundles; }

 private:
  template <class>
  friend struct Bindings;

  void IndexBundles();
  /// A bundle on the walk that looks for cycles, and the next of its dependencies to visit.
  struct PathStep {
    int id = 0;
    size_t next = 0;
  };
  void RefuseCycles() const;
  [[noreturn]] void ThrowCycle(std::span<const PathStep> path, int again) const;
  void IndexAssets();
  void CheckId(int id, const std::string& user) const;

  std::vector<std::string> m_AssetBundleNames;
  std::vector<AssetBundleInfo> m_AssetBundleInfos;
  std::vector<std::string> m_AssetRomKeySer;
  std::vector<int> m_AssetRomIndexSer;

  NameTable<int> m_AssetsOrmBundles;
  NameTable<int> m_AssetBundleOrmName;
};

}  // namespace waystone
