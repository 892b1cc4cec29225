#include "assets/download/asset_file_thread_downloader.h"

#include "assets/download/asset_download_manager.h"
#include "assets/download/resource_folder.h"
#include "assets/download/xweb_file_client.h"
#include "assets/loading/asset_loader_options.h"
#include "core/collections/object_pool.h"
#include "core/logging/xlogger.h"

namespace waystone {

std::shared_ptr<AssetFileThreadDownloader> AssetFileThreadDownloader::Get(const std::string& assetPath,
                                                                          std::string downloadPath,
                                                                          std::string md5,
                                                                          std::string version, float timeout,
                                                                          int priority) {
  auto downloader = AssetDownloadManager::Instance().GetDownloadInstance<AssetFileThreadDownloader>(
      assetPath, timeout, priority);
  downloader->Configure(assetPath, std::move(downloadPath), std::move(md5), std::move(version), timeout,
                        priority);
  return downloader;
}

void AssetFileThreadDownloader::Configure(const std::string& assetPath, std::string downloadPath,
                                          std::string md5, std::string version, float timeout, int priority) {
  // What is under way would be checked against the old MD5, and pass for the new file.
  if (IsLoading() && md5 != m_Md5) {
    StopTransfer();
    m_State = State::ReStart;
  }
  const AssetLoaderOptions& policy = AssetLoaderOptions::Instance();
  m_WebUrl = policy.GetAssetDownloadUrl(assetPath, AssetLoaderOptions::c_MainAddress);
  m_WebUrl2 = policy.GetAssetDownloadUrl(assetPath, 0);
  m_Md5 = std::move(md5);
  m_Priority = priority;
  m_Timeout = timeout;
  m_Version = std::move(version);
  m_DownloadPath =
      downloadPath.empty() ? policy.GetAssetDownloadSavePath(assetPath) : std::move(downloadPath);
}

void AssetFileThreadDownloader::InitResetWebRequest() {
  try {
    ResourceFolder::MakeFoldersFor(m_DownloadPath);
  } catch (const std::exception& exception) {
    XLogger::ERROR_Format("AssetFileThreadDownloader::InitResetWebRequest. {0}", exception.what());
  }
  m_XWebClient = Pool<XWebFileClient>::Get();
  m_XWebClient->Reset();
  // The list gives 0 for a file that it does not hold.
  const int listed = totalByteSize();
  m_XWebClient->DownloadFileAsync(m_WebUrl, m_WebUrl2, TempDownloadPath(), m_DownloadPath, m_Md5, m_Version,
                                  listed > 0 ? listed : XWebFileClient::s_MaxUnlistedBytes);
}

void AssetFileThreadDownloader::DoLoadingUpdate() {
  XWebFileClient& client = *m_XWebClient;
  client.Update();
  progress = client.progress;
  bytesReceived = client.bytesReceived;
  secondByte = client.secondByte;
  if (!client.isDone) return;
  m_Error = client.error;
  m_State = m_Error.empty() ? State::Done : client.isMD5Error ? State::ErrorMd5 : State::Error;
  StopTransfer();
}

void AssetFileThreadDownloader::StopTransfer() {
  if (!m_XWebClient) return;
  m_XWebClient->CancelDownload();
  Pool<XWebFileClient>::Release(std::exchange(m_XWebClient, nullptr));
}

std::shared_ptr<AssetBundleDownloader> AssetBundleDownloader::GetAssetBundle(const std::string& assetPath,
                                                                             std::string downloadPath,
                                                                             std::string md5,
                                                                             std::string version,
                                                                             float timeout, int priority) {
  auto downloader = AssetDownloadManager::Instance().GetDownloadInstance<AssetBundleDownloader>(
      assetPath, timeout, priority);
  downloader->m_AssetBundleName = assetPath;
  downloader->Configure(assetPath, std::move(downloadPath), std::move(md5), std::move(version), timeout,
                        priority);
  return downloader;
}

int AssetBundleDownloader::totalByteSize() const {
  return AssetLoaderOptions::Instance().GetAssetBundleByteSize(m_AssetBundleName);
}

}  // namespace waystone
