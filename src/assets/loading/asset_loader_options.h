#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/error.h"

namespace waystone {

/// The loading policy: the answers to every question of the asset system that depends on the build
/// or the installation. Main thread only.
class AssetLoaderOptions {
 public:
  using Hash128 = std::array<uint8_t, 16>;

  static constexpr int c_NoLimit = -1;
  /// The index of the main download address; spare ones count from 0.
  static constexpr int c_MainAddress = -1;

  /// The policy that the asset manager was given; null before.
  static inline std::shared_ptr<AssetLoaderOptions> s_Instance;
  static AssetLoaderOptions& Instance() {
    if (!s_Instance) throw Error("the asset manager has no loading policy yet");
    return *s_Instance;
  }

  virtual ~AssetLoaderOptions() = default;

  virtual std::string GetAssetBundleName(const std::string& assetName) const = 0;
  /// Every bundle that it needs, directly or not.
  virtual std::vector<std::string> GetAssetBundleDependence(const std::string& assetBundlename) const = 0;
  virtual int GetAssetBundleByteSize(const std::string& assetBundlename) const = 0;
  virtual std::string GetAssetPathAtName(const std::string& asssetName) const = 0;
  virtual uint32_t GetAssetBundleCrc(const std::string& assetBundlename) const = 0;
  virtual Hash128 GetAssetBundleHash(const std::string& assetBundlename) const = 0;
  virtual std::string GetAssetBundleMd5(const std::string& assetBundlename) const = 0;
  /// Whether to open it from the installed package.
  virtual bool GetAssetBundleIsBuildin(const std::string& assetBundlename) const = 0;
  /// Whether it may be downloaded when it is missing.
  virtual bool GetAssetBundleIsNeeedDownload(const std::string& assetBundlename) const = 0;
  /// How many bundles may be opened in a pass, and how many downloads may run at once.
  virtual int GetAssetBundleLoadMaxNum() const = 0;
  virtual int GetDownLoaderMaxNum() const = 0;
  /// Empty when there is no address of that index.
  virtual std::string GetAssetDownloadUrl(const std::string& assetPath, int index) const = 0;
  virtual std::string GetAssetDownloadSavePath(const std::string& assetPath) const = 0;
  virtual std::string GetBuildinAssetPath(const std::string& assetPath) const = 0;
  virtual bool IsEditorLoad(const std::string& assetName) const = 0;
  virtual bool ContainsAsset(const std::string& assetName) const = 0;
  /// Notes that the asset was used.
  virtual void RecordAsset(const std::string& assetName) = 0;
  virtual std::vector<std::string> GetDontUnloadList() const = 0;
};

}  // namespace waystone
