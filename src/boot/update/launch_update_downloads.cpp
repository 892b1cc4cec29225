#include <algorithm>

#include "boot/update/file_classification.h"
#include "boot/update/launch_update.h"
#include "boot/update/update_screen.h"
#include "boot/update/update_utility.h"
#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/utility/xutility.h"
#include "engine/base/checked.h"
#include "engine/base/threads.h"

namespace waystone {
namespace {

constexpr int c_ParallelDownloads = 4;
/// The classification takes the bar from here to its end.
constexpr float c_ClassificationBar = 0.5f;
constexpr float c_Percent = 100;

float Fraction(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

std::string ShownSize(int64_t bytes) {
  return XUtility::FormatBytes(
      Truncate<int64_t>(double{XConfig::Required().m_DownloadSizeFactor} * static_cast<double>(bytes)));
}

}  // namespace

Routine LaunchUpdate::CollectNeedDownloadFiles() {
  const auto work = std::make_shared<FileClassification>();
  work->files = GetValidFiles();
  work->localFiles = m_LocalFiles ? m_LocalFiles : m_BuildinFiles;
  work->buildinFiles = m_BuildinFiles;
  work->downloadTag = XConfig::Required().m_InitDownloadTag;
  work->folder = AssetDefine::ExternalSDCardsPath();
  RecordLogger(
      Format("HotUpdateStep -> {0}  downloadTag={1}.", "CollectNeedDownloadFiles", work->downloadTag));
  for (const auto& [check, list] :
       {std::pair("CheckRemoteFilesValid", m_RemoteFiles), std::pair("CheckLocalFilesValid", m_LocalFiles),
        std::pair("CheckBuildinFilesValid", m_BuildinFiles)}) {
    RecordLogger(Format("HotUpdateStep -> {0}  existed={1}.", check, list != nullptr));
  }

  Trace("LaunchUpdate::CollectNeedDownloadFiles. start");
  ThreadPool::Run([work] { work->Run(); });
  while (!work->isdone) {
    const float done = Fraction(work->count, Count(work->files->p_AllFiles));
    SetProgress(ProgressType::Checkup, std::lerp(c_ClassificationBar, 1.f, done),
                Text(UpdateText::VerifyingFiles, done * c_Percent));
    co_await NextFrame();
  }
  Trace("LaunchUpdate::CollectNeedDownloadFiles. end");
  SetProgress(ProgressType::Checkup, 1, Text(UpdateText::VerifyingFiles, c_Percent));

  RecordLines(work->logLines);
  m_UpdateNeedDownload = std::move(work->launch);
  m_BackgroundNeedDownload = std::move(work->background);
  m_LaunchDllUpdate |= work->launchHasDll;
  if (work->error.empty()) {
    ReportClassification();
  } else {
    Fail(HotUpdateErrorCode::DownloaderHotUpdateError, work->error);
  }
}

void LaunchUpdate::ReportClassification() const {
  const size_t launch = m_UpdateNeedDownload.size(), background = m_BackgroundNeedDownload.size();
  const int total = GetValidFiles()->p_FileCount;
  UpdateUtility::ShowTextTip(Text(UpdateText::Classified, launch, background, m_LaunchDllUpdate, total));
  if (!LogEnabled) return;
  XLogger::INFO_Format(
      "m_UpdateNeedDownload:{0} m_BackgroundNeedDownload:{1} m_LaunchDllUpdate:{2} m_RemoteFiles:{3}", launch,
      background, m_LaunchDllUpdate, total);
}

Routine LaunchUpdate::DownloadUpdateAssets() {
  if (m_UpdateNeedDownload.empty()) {
    RecordLogger(Format("HotUpdateStep ->  {0}  count={1} ", "DownloadUpdateAssets", 0));
    co_return;
  }
  const Handle<AssetFileDownloadQueue> queue = AddQueue();
  const auto question = XUtility::IsNetworkWifi() ? UpdateText::ConfirmOnWifi : UpdateText::ConfirmOnCarrier;
  co_await Ask(Text(question, ShownSize(queue->bytesTotal())), UpdateText::Sure);

  queue->maxDownLoaderCount = c_ParallelDownloads;
  queue->StartDownload(-1);
  int64_t curShowBytesReceived = 0;
  while (!queue->isDone() && !hasFailed()) {
    if (!queue->isPause()) {
      curShowBytesReceived = std::clamp(queue->bytesReceived(), curShowBytesReceived, queue->bytesTotal());
      ShowDownloadProgress(*queue, curShowBytesReceived);
      co_await NextFrame();
    } else if (XUtility::IsNetworkValid()) {
      OnDownloadFailed(*queue);
    } else {
      co_await WaitForNetwork();
      queue->StartDownload(-1);
    }
  }
  queue->maxDownLoaderCount = 1;
}

AssetFileDownloadQueue& LaunchUpdate::AddQueue() {
  auto& queue = sceneObject().AddComponent<AssetFileDownloadQueue>();
  queue.onBeginStep = [](const AssetFileDownloadQueue::Downloader& downloader) {
    RecordLogger(Format("HotUpdateStep::onBeginDownload                                ->  {0} ",
                        downloader->WebUrl()));
  };
  queue.onEndStep = [](const AssetFileDownloadQueue::Downloader& downloader) {
    const std::string error = downloader->Error();
    RecordLogger(Format("HotUpdateStep::onEndStep                                ->  {0}    {1}",
                        downloader->WebUrl(), error.empty() ? "" : "Error=" + error));
  };
  queue.errorPause = true;
  queue.SetFiles(m_UpdateNeedDownload);
  RecordLogger(Format("HotUpdateStep ->  {0}  count={1} totalSize={2}.", "DownloadUpdateAssets",
                      queue.totalFileCount(), XUtility::FormatBytes(queue.bytesTotal())));
  return queue;
}

void LaunchUpdate::ShowDownloadProgress(const AssetFileDownloadQueue& queue, int64_t shownBytes) {
  // Files listed with no size have nothing to show yet.
  const float done = queue.bytesTotal() > 0 ? Fraction(shownBytes, queue.bytesTotal()) : 0;
  SetProgress(ProgressType::Downloading, done,
              Text(UpdateText::Downloading, XUtility::FormatBytes(queue.downloadSpeed()),
                   ShownSize(shownBytes), ShownSize(queue.bytesTotal()), done * c_Percent));
}

// The retry alert takes the place of this one at once, and quotes it.
void LaunchUpdate::OnDownloadFailed(const AssetFileDownloadQueue& queue) {
  const std::string path = queue.currentFS() ? queue.currentFS()->path : "";
  m_ErrorCode = HotUpdateErrorCode::DownloaderHotUpdateError;
  m_ErrorStr = Text(UpdateText::DownloadFailed, path + " \n" + queue.error());
  UpdateScreen::Instance().OpenAlert(Text(UpdateText::AlertTitle), m_ErrorStr, Text(UpdateText::TryAgain));
  XLogger::ReportException("更新下载异常", path, queue.error());
}

}  // namespace waystone
