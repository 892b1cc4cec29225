#pragma once

#include <memory>
#include <string>

#include "assets/download/asset_downloader.h"

namespace waystone {

class XWebFileClient;

/// Downloads a file of the resource server through an XWebFileClient.
class AssetFileThreadDownloader : public AssetDownloader {
 public:
  /// The one downloader of `assetPath`, registered with the manager and given these settings, also when
  /// it is under way. An empty `downloadPath` means the loading policy's.
  static std::shared_ptr<AssetFileThreadDownloader> Get(const std::string& assetPath,
                                                        std::string downloadPath, std::string md5,
                                                        std::string version, float timeout, int priority);

  const std::string& DownloadPath() const { return m_DownloadPath; }
  std::string TempDownloadPath() const { return m_DownloadPath + ".temp"; }
  float GetProgress() final { return progress; }

  float progress = 0;

 protected:
  void Configure(const std::string& assetPath, std::string downloadPath, std::string md5, std::string version,
                 float timeout, int priority);

 private:
  void InitResetWebRequest() final;
  void DoLoadingUpdate() final;
  void StopTransfer() final;

  std::string m_Md5;
  std::string m_Version;
  std::string m_DownloadPath;
  std::shared_ptr<XWebFileClient> m_XWebClient;
};

/// Downloads a bundle, whose size the file list knows.
class AssetBundleDownloader final : public AssetFileThreadDownloader {
 public:
  /// As AssetFileThreadDownloader::Get.
  static std::shared_ptr<AssetBundleDownloader> GetAssetBundle(const std::string& assetPath,
                                                               std::string downloadPath, std::string md5,
                                                               std::string version, float timeout,
                                                               int priority);

  int totalByteSize() const override;

 private:
  std::string m_AssetBundleName;
};

}  // namespace waystone
