#pragma once

#include "assets/loading/asset_loader_options.h"
#include "assets/policy/xasset_manifest.h"

namespace waystone {

/// The neutral policy: it knows no asset, takes every bundle for built in, and downloads nothing.
class DefaultAssetLoaderOptions : public AssetLoaderOptions {
 public:
  /// The manifest only answers for dependencies.
  explicit DefaultAssetLoaderOptions(Ref<XAssetManifest> manifest = nullptr)
      : m_AssetBundleManifest(std::move(manifest)) {}

  std::string GetAssetBundleName(const std::string&) const override { return {}; }
  std::vector<std::string> GetAssetBundleDependence(const std::string& bundle) const override;
  int GetAssetBundleByteSize(const std::string&) const override { return 0; }
  std::string GetAssetPathAtName(const std::string& assetName) const override { return assetName; }
  uint32_t GetAssetBundleCrc(const std::string&) const override { return 0; }
  Hash128 GetAssetBundleHash(const std::string&) const override { return {}; }
  std::string GetAssetBundleMd5(const std::string&) const override { return {}; }
  bool GetAssetBundleIsBuildin(const std::string&) const override { return true; }
  bool GetAssetBundleIsNeeedDownload(const std::string&) const override { return false; }
  int GetAssetBundleLoadMaxNum() const override { return c_NoLimit; }
  int GetDownLoaderMaxNum() const override { return 3; }
  std::string GetAssetDownloadUrl(const std::string& assetPath, int index) const override;
  std::string GetAssetDownloadSavePath(const std::string& assetPath) const override;
  std::string GetBuildinAssetPath(const std::string& assetPath) const override;
  bool IsEditorLoad(const std::string&) const override { return true; }
  bool ContainsAsset(const std::string&) const override { return false; }
  void RecordAsset(const std::string&) override {}
  std::vector<std::string> GetDontUnloadList() const override { return {}; }

  /// A file on a server: exactly one "/" between address and path, whether either brings its own.
  /// Servers that do not merge slashes would answer "//files" with 404.
  static std::string JoinAddress(std::string_view address, std::string_view path);

 protected:
  /// The address of that index joined to `path`; empty, with an error in `policyName`'s name, without one.
  static std::string AddressOf(int index, const std::string& path, std::string_view policyName);

 private:
  Ref<XAssetManifest> m_AssetBundleManifest;
};

}  // namespace waystone
