#pragma once

#include "assets/policy/asset_manifest.h"
#include "assets/policy/default_asset_loader_options.h"
#include "engine/objects/routine.h"

namespace waystone {

/// The client's policy. Names, CRCs and dependencies come from the manifest; MD5s, sizes and what is
/// built in come from the file lists that the hot update has published. Without a manifest it knows
/// no asset.
class GameLoaderOptions : public DefaultAssetLoaderOptions {
 public:
  /// Takes the download addresses from the configuration, unless the web API is to give them.
  GameLoaderOptions();

  /// Loads the manifest: the saved one, else the built-in one. The policy must outlive the routine.
  Routine InitLoaderOptions();
  const Ref<XAssetManifest>& xAssetManifest() const { return m_XAssetManifest; }
  /// Reaches 1 also when there is no manifest.
  float initProgress = 0;

  std::string GetAssetBundleName(const std::string& assetName) const override;
  std::vector<std::string> GetAssetBundleDependence(const std::string& bundle) const override;
  int GetAssetBundleByteSize(const std::string& bundle) const override;
  std::string GetAssetPathAtName(const std::string& assetName) const override;
  uint32_t GetAssetBundleCrc(const std::string& bundle) const override;
  std::string GetAssetBundleMd5(const std::string& bundle) const override;
  bool GetAssetBundleIsBuildin(const std::string& bundle) const override;
  bool GetAssetBundleIsNeeedDownload(const std::string&) const override { return true; }
  int GetAssetBundleLoadMaxNum() const override { return MAX_ABLOADER_NUM; }
  int GetDownLoaderMaxNum() const override { return MAX_DOWNLAOD_NUM; }
  std::string GetAssetDownloadUrl(const std::string& assetPath, int index) const override;
  std::string GetAssetDownloadSavePath(const std::string& assetPath) const override;
  bool IsEditorLoad(const std::string& assetName) const override;
  bool ContainsAsset(const std::string& assetName) const override;
  void RecordAsset(const std::string& assetName) override;
  std::vector<std::string> GetDontUnloadList() const override { return dontUnloadList; }

  static inline std::vector<std::string> dontUnloadList{"01/gui/fonts.asset"};
  static inline int MAX_DOWNLAOD_NUM = 3;
  static inline int MAX_ABLOADER_NUM = c_NoLimit;

 protected:
  /// An editor's map of its project. A client loads none.
  Ref<AssetManifest> m_AssetManifest;

 private:
  Ref<XAssetManifest> m_XAssetManifest;
  bool m_AssetBundleMode;
  bool m_AssetRecordMode;
};

}  // namespace waystone
