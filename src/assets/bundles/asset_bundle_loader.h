#pragma once

#include <memory>
#include <string>

#include "assets/loading/asset_loader.h"
#include "engine/content/bundle.h"

namespace waystone {

class AssetBundleDownloader;

/// Opens one bundle for the bundle manager: from the save folder, else from the installed package,
/// else after a download. When a file does not open it tries the next source; a downloaded one that
/// does not open is the end. Main thread only.
class AssetBundleLoader final : public AssetLoader {
 public:
  enum class LoaderType { None, Buidling, LocalSave, Download };
  static constexpr std::string_view NullError = "AssetBundle is Null";

  explicit AssetBundleLoader(std::string name) : m_AssetBundleName(std::move(name)) {}

  void Update() override;
  bool IsDone() override;
  float GetProgress() override;
  std::string Error() const override { return m_Error; }
  void Dispose() override;

  const std::string& assetBundleName() const { return m_AssetBundleName; }
  Handle<Bundle> assetBundle() const;
  bool isLoading() const { return m_Loading; }
  bool correctionOfError() const { return m_CorrectionOfError; }
  bool isDownloaderType() const { return m_LoaderType == LoaderType::Download; }
  /// Started loaders first, then those of the interface.
  int priority() const;
  int64_t GetDownloadReceivedBytes() const;

  /// For trying out loading screens: no loader is done sooner than this many seconds after its start.
  static inline float delayTest = 0;
  float startTime = 0;
  float startDownloadTime = 0;

 private:
  void ExecuteLoader();
  void Open(LoaderType type, const std::string& path);
  void Download();
  void FollowDownload();
  void CorrectionOfError();
  void ReportSuccess();
  std::string savePath() const;
  std::string Describe() const;

  std::string m_Error;
  bool m_Loading = false;
  std::string m_AssetBundleName;
  LoaderType m_LoaderType = LoaderType::None;
  bool m_CorrectionOfError = false;
  bool m_Succeeded = false;
  std::shared_ptr<BundleRequest> m_AssetBundleCreateRequest;
  std::shared_ptr<AssetBundleDownloader> m_AssetBundleDownloader;
};

}  // namespace waystone
