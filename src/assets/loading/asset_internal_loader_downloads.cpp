/*
 * Answers what loading views ask about the downloads behind one asset, by querying the two
 * managers. The list of files is taken once and kept while the load is pending, so counts and sums
 * refer to the same set even as files arrive; Update drops it when the load is done. The totals
 * and the highest received sum are remembered on their own and outlast the list.
 */
#include "assets/asset_manager.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/loading/asset_internal_loader.h"
#include "engine/objects/time.h"

namespace waystone {

bool AssetInternalLoader::IsDownloading() {
  if (!m_ABLoading || m_AssetBundleName.empty()) return false;
  // Stays true once a check has found a download, even after the last file has arrived.
  m_IsDownload = m_IsDownload || AssetBundleManager::Instance()->IsDownloading(m_AssetBundleName, true);
  return m_IsDownload;
}

const std::vector<std::string>& AssetInternalLoader::downloadFiles() {
  if (!m_DownloadFiles)
    m_DownloadFiles = AssetManager::Instance().GetNeedDownloadAssetBundle(m_AssetBundleName);
  return *m_DownloadFiles;
}

int AssetInternalLoader::GetNeedDownloadFileCount() { return Count(downloadFiles()); }

int AssetInternalLoader::GetDownloadReceivedFileCount() {
  // With 5 files on the list and 2 of them still needed, this gives 3.
  return Saturate(std::ranges::count_if(downloadFiles(), [](const std::string& bundle) {
    return !AssetManager::Instance().IsNeedDownloadAssetBundle(bundle);
  }));
}

int64_t AssetInternalLoader::GetTotalBytes() {
  if (!m_TotalByteSize)
    m_TotalByteSize = AssetBundleManager::Instance()->GetAssetBundleSize(m_AssetBundleName, true);
  return *m_TotalByteSize;
}

int64_t AssetInternalLoader::GetDownloadTotalBytesSize() {
  if (!m_TotalDownloadByteSize) {
    int64_t sum = 0;
    for (const std::string& bundle : downloadFiles())
      sum += AssetManager::Instance().GetAssetBundleSize(bundle);
    m_TotalDownloadByteSize = sum;
  }
  return *m_TotalDownloadByteSize;
}

int64_t AssetInternalLoader::GetDownloadReceivedBytesSize() {
  int64_t sum = 0;
  for (const std::string& bundle : downloadFiles()) {
    sum += AssetBundleManager::Instance()->GetAssetBundleReceivedBytes(bundle, false);
  }
  // A retry starts again at the first byte: after 700, a sum of 200 still reports 700.
  return m_LastDownloadSize = std::max(m_LastDownloadSize, sum);
}

int64_t AssetInternalLoader::GetSecondByte() {
  const auto received = static_cast<double>(GetDownloadReceivedBytesSize());
  const double seconds = Time::preciseRealTime() - m_Stopwatch;
  // The average since the handle was made, waiting included: 3000 bytes after 2 seconds give 1500.
  return seconds > 0 ? Truncate<int64_t>(received / seconds) : 0;
}

std::string AssetInternalLoader::GetCurDownloadFile() {
  for (const std::string& bundle : downloadFiles()) {
    // The first match in list order is returned, though several may be downloading.
    if (AssetBundleManager::Instance()->IsDownloading(bundle, false)) return bundle;
  }
  return {};
}

std::string AssetInternalLoader::GetDownLoaderInfo() const {
  if (m_AssetBundleName.empty()) return {};
  return AssetBundleManager::Instance()->GetDownloadInfoToString(m_AssetBundleName);
}

std::string AssetInternalLoader::GetDownLoaderSizeInfo() const {
  if (m_AssetBundleName.empty()) return {};
  return AssetBundleManager::Instance()->GetDownloadSizeInfoToString(m_AssetBundleName);
}

}  // namespace waystone
