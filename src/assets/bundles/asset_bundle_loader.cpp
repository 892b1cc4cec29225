/*
 * Finds a file for one bundle and opens it in the background, as a small state machine that the
 * bundle manager drives by calling Update and then IsDone. The first Update picks a source, and
 * later ones follow a download if there is one. IsDone does more than answer: it notices that an
 * open has ended and, if that gave no bundle, may move on to another source. The load ends with a
 * bundle or with text in m_Error.
 */
#include "assets/bundles/asset_bundle_loader.h"

#include "assets/asset_manager.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/download/asset_file_thread_downloader.h"
#include "core/logging/xlogger.h"
#include "core/utility/xbase_utility.h"
#include "engine/base/files.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

// The manager updates just the front of its sorted queue, so a started loader must outrank the
// waiting ones: a new interface bundle could otherwise push it out of the driven range half done.
constexpr int c_StartedPriority = 0xFFFF;
constexpr int c_InterfacePriority = 512;
/// Added to the game clock: the newest need goes first, and all before the background queues.
constexpr int c_DownloadPriorityBoost = 999;

// Indexed by the numeric value of LoaderType, so the order must match that enum.
constexpr std::array c_TypeNames{"None", "Buidling", "LocalSave", "Download"};

std::shared_ptr<AssetBundleDownloader> RequestDownload(const std::string& bundle) {
  return AssetManager::Instance().DownloadBundle(bundle, XAssetBundle::Now() + c_DownloadPriorityBoost);
}

}  // namespace

int AssetBundleLoader::priority() const {
  if (m_Loading) return c_StartedPriority;
  return XBaseUtility::StartsWithEx(m_AssetBundleName, "gui") ? c_InterfacePriority : -1;
}

Handle<Bundle> AssetBundleLoader::assetBundle() const {
  return m_AssetBundleCreateRequest ? m_AssetBundleCreateRequest->bundle() : nullptr;
}

std::string AssetBundleLoader::savePath() const {
  return AssetManager::Instance().GetAssetDownloadSavePath(m_AssetBundleName);
}

std::string AssetBundleLoader::Describe() const {
  return Format("m_LoaderType={0}  assetBundleName={1}", c_TypeNames[static_cast<size_t>(m_LoaderType)],
                m_AssetBundleName);
}

void AssetBundleLoader::Update() {
  if (m_AssetBundleDownloader) return FollowDownload();
  // The exchange yields false once, so ExecuteLoader runs a single time; later changes of source
  // come from CorrectionOfError.
  if (std::exchange(m_Loading, true)) return;
  startTime = Time::realTime();
  ExecuteLoader();
}

void AssetBundleLoader::ExecuteLoader() {
  const AssetManager& manager = AssetManager::Instance();
  const AssetLoaderOptions& policy = manager.policy();
  if (FileExists(savePath())) {
    Open(LoaderType::LocalSave, savePath());
  } else if (policy.GetAssetBundleIsBuildin(m_AssetBundleName)) {
    Open(LoaderType::Buidling, policy.GetBuildinAssetPath(manager.BuildinFileOf(m_AssetBundleName)));
  } else if (policy.GetAssetBundleIsNeeedDownload(m_AssetBundleName)) {
    Download();
  } else {
    // With no request to wait for, this text is what makes IsDone true and lets the manager record
    // a failure.
    m_Error = Format("AssetBundleLoader::Update Unsigned condition loading {0}", m_AssetBundleName);
    Log::Warning(m_Error);
  }
}

void AssetBundleLoader::Open(LoaderType type, const std::string& path) {
  m_LoaderType = type;
  m_AssetBundleCreateRequest =
      Bundle::OpenFileAsync(path, AssetManager::Instance().GetAssetBundleCrc(m_AssetBundleName));
}

void AssetBundleLoader::Download() {
  m_LoaderType = LoaderType::Download;
  startDownloadTime = Time::realTime();
  m_AssetBundleDownloader = RequestDownload(m_AssetBundleName);
}

void AssetBundleLoader::FollowDownload() {
  // A background queue that pauses aborts its downloads, also one that this load has joined.
  if (m_AssetBundleDownloader->IsAbort()) m_AssetBundleDownloader = RequestDownload(m_AssetBundleName);
  if (const std::string failure = m_AssetBundleDownloader->Error(); !failure.empty()) {
    m_Error = Format("AssetBundleDownloader error {0}", failure);
  }
  if (!m_AssetBundleDownloader->IsDone()) return;
  m_AssetBundleDownloader.reset();
  // The clock restarts so that the two figures don't overlap: begun at 10 s, fetched at 14 s and
  // opened at 14.5 s gives a downloadTime of 4 and a loadTime of 0.5.
  startTime = Time::realTime();
  AssetBundleManager::Instance()->GetAssetBundleLoadInfo(m_AssetBundleName).downloadTime =
      startTime - startDownloadTime;
  if (m_Error.empty()) {
    Open(LoaderType::Download, savePath());
  } else if (!FileExists(savePath())) {
    // This load has failed, but one more try may fetch the file for the next run.
    RequestDownload(m_AssetBundleName);
  }
}

bool AssetBundleLoader::IsDone() {
  if (delayTest > 0 && Time::realTime() - startTime < delayTest) return false;
  if (!m_Error.empty() || m_Succeeded) return true;
  if (!m_AssetBundleCreateRequest || !m_AssetBundleCreateRequest->isDone()) return false;
  assetBundle() ? ReportSuccess() : CorrectionOfError();
  // CorrectionOfError may have begun another source, and then the load is still going.
  return !m_Error.empty() || m_Succeeded;
}

void AssetBundleLoader::ReportSuccess() {
  m_Succeeded = true;
  if (m_CorrectionOfError) XLogger::ReportException("本地文件修复成功", Describe(), "");
  float& loadTime = AssetBundleManager::Instance()->GetAssetBundleLoadInfo(m_AssetBundleName).loadTime;
  if (loadTime <= 0) loadTime = Time::realTime() - startTime;
}

// Sources change in one direction, towards the download, and a downloaded file that gives no
// bundle sets m_Error, so the retries can't loop.
void AssetBundleLoader::CorrectionOfError() {
  m_CorrectionOfError = true;
  XLogger::ERROR_Format("本地文件异常修复 {0}", Describe());
  if (isDownloaderType()) {
    m_Error = NullError;
    return;
  }
  // If the finished request stayed, the next IsDone would meet its null bundle again during the
  // download and end the load with NullError.
  m_AssetBundleCreateRequest.reset();
  if (m_LoaderType == LoaderType::Buidling && FileExists(savePath())) {
    Open(LoaderType::LocalSave, savePath());
  } else {
    Download();
  }
}

// Asks IsDone first, so a query for progress can also move the load along. A download fills the
// first half of the bar and opening the second: a download at 0.6 gives 0.3, opening at 0.5 then
// gives 0.75.
float AssetBundleLoader::GetProgress() {
  if (IsDone()) return 1;
  if (m_AssetBundleDownloader) return m_AssetBundleDownloader->GetProgress() / 2;
  if (!m_AssetBundleCreateRequest) return 0;
  const float opening = m_AssetBundleCreateRequest->progress();
  return isDownloaderType() ? (opening + 1) / 2 : opening;
}

// The byte counter goes away with the downloader, so the bundle's full size stands in while the
// file opens and the figure doesn't fall back to 0.
int64_t AssetBundleLoader::GetDownloadReceivedBytes() const {
  if (m_AssetBundleDownloader) return m_AssetBundleDownloader->bytesReceived;
  const bool isOpeningDownload = isDownloaderType() && m_AssetBundleCreateRequest;
  return isOpeningDownload ? AssetManager::Instance().GetAssetBundleSize(m_AssetBundleName) : 0;
}

void AssetBundleLoader::Dispose() {
  m_AssetBundleName.clear();
  m_AssetBundleCreateRequest.reset();
  m_AssetBundleDownloader.reset();
}

}  // namespace waystone
