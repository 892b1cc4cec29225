#include "boot/update/launch_update.h"

#include <algorithm>
#include <array>

#include "assets/download/background_download_queue.h"
#include "boot/update/native_patch.h"
#include "boot/update/update_utility.h"
#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/utility/xutility.h"
#include "engine/base/files.h"
#include "engine/reflect/record.h"

namespace waystone {
namespace {

using Step = LaunchUpdate::HotUpdateStepConst;
using ErrorCode = LaunchUpdate::HotUpdateErrorCode;

/// Lets the loading screen appear.
constexpr int c_FramesBeforePass = 3;

struct StepInfo {
  std::string_view name;
  float barAfter;
};

StepInfo InfoOf(Step step) {
  constexpr std::array<StepInfo, 6> c_Steps{{{"LocalVer", 0.1f},
                                             {"RemoteVer", 0.2f},
                                             {"AssetsFiles", 0.3f},
                                             {"RemoteAssetsFiles", 0.4f},
                                             {"DownloadManifest", 0.5f},
                                             {"DownloaderHotUpdateAssets", 1}}};
  return c_Steps[static_cast<size_t>(step)];
}

std::string_view NameOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::None:
      return "None";
    case ErrorCode::RemoteVerDownloaderError:
      return "RemoteVerDownloaderError";
    case ErrorCode::RemoteVerDecodeError:
      return "RemoteVerDecodeError";
    case ErrorCode::RemoteFileListDownloaderError:
      return "RemoteFileListDownloaderError";
    case ErrorCode::RemoteFileListDecodeError:
      return "RemoteFileListDecodeError";
    case ErrorCode::RemoteFileListMD5Error:
      return "RemoteFileListMD5Error";
    case ErrorCode::ManifestMD5Error:
      return "ManifestMD5Error";
    case ErrorCode::ManifestDownloaderError:
      return "ManifestDownloaderError";
    case ErrorCode::DownloaderHotUpdateError:
      return "DownloaderHotUpdateError";
  }
  return "";
}

}  // namespace

void LaunchUpdate::OnStart() {
  CheckUpdateLoggerSize();
  RecordLogger("");
  RecordLogger("");
  RecordLogger("Start ..");
  StartUpdate();
}

void LaunchUpdate::StartUpdate() {
  m_ErrorCode = ErrorCode::None;
  m_ErrorStr.clear();
  SetProgress(ProgressType::Checkup, 0);
  StartRoutine(StartUpHotUpdate());
}

Routine LaunchUpdate::StartUpHotUpdate() {
  for (int frame = 0; frame < c_FramesBeforePass; ++frame) co_await NextFrame();
  if (!XUtility::IsNetworkValid()) {
    RecordLogger("StartUpHotUpdate -> NetworkValid .. Application.internetReachability = None");
    co_await WaitForNetwork();
  }
  try {
    co_await HotUpdateStep(Step::LocalVer);
  } catch (const std::exception& exception) {
    Fail(ErrorCode::DownloaderHotUpdateError, exception.what());
  }
  if (!hasFailed()) {
    RecordLogger("StartUpHotUpdate -> finish..");
    OnUpdateComplete();
  }
  if (hasFailed()) co_await OfferRetry();
}

Routine LaunchUpdate::OfferRetry() {
  const std::string_view name = NameOf(m_ErrorCode);
  UpdateUtility::ShowTextTip(Text(UpdateText::CheckFailed, name));
  XLogger::ReportException("更新检查异常", name, m_ErrorStr);
  co_await Ask(Text(UpdateText::UpdateFailed, Format("{0}\n{1}", name, m_ErrorStr)), UpdateText::Retry);
  StartUpdate();
}

void LaunchUpdate::Fail(ErrorCode code, std::string text) {
  m_ErrorCode = code;
  m_ErrorStr = std::move(text);
  XLogger::ERROR(m_ErrorStr);
}

Routine LaunchUpdate::HotUpdateStep(Step step) {
  if (hasFailed()) {
    RecordLogger(
        Format("HotUpdateStep -> m_ErrorCode = {0}   m_ErrorStr = {1}", NameOf(m_ErrorCode), m_ErrorStr));
    co_return;
  }
  const StepInfo info = InfoOf(step);
  const bool isTraced = step != Step::LocalVer;
  if (step >= Step::RemoteAssetsFiles) RecordLogger(Format("HotUpdateStep -> {0}", info.name));
  if (isTraced) Trace(Format("LaunchUpdate::HotUpdateStep HotUpdateStepConst.{0}. start", info.name));
  co_await DoStep(step);
  if (isTraced) Trace(Format("LaunchUpdate::HotUpdateStep HotUpdateStepConst.{0}. end", info.name));
  SetProgress(step == Step::DownloaderHotUpdateAssets ? ProgressType::Downloading : ProgressType::Checkup,
              info.barAfter);
  if (const std::optional<Step> next = StepAfter(step)) co_await HotUpdateStep(*next);
}

Routine LaunchUpdate::DoStep(Step step) {
  switch (step) {
    case Step::LocalVer:
      CheckLocalVersion();
      RecordVersion(step, "  ", m_LocalVersion);
      if (!p_IsCheckUpdate) co_await CheckLocalAssetFiles();
      break;
    case Step::RemoteVer:
      co_await CheckRemoteVersionRoutine();
      RecordVersion(step, " ", m_RemoteVersion);
      break;
    case Step::AssetsFiles:
      co_await CheckLocalAssetFiles();
      break;
    case Step::RemoteAssetsFiles:
      co_await CheckRemoteAssetFilesRoutine();
      break;
    case Step::DownloadManifest:
      co_await CheckDownloadMainfest();
      break;
    case Step::DownloaderHotUpdateAssets:
      co_await CollectNeedDownloadFiles();
      if (!hasFailed()) co_await DownloadUpdateAssets();
      break;
  }
}

std::optional<Step> LaunchUpdate::StepAfter(Step step) const {
  if (!p_IsCheckUpdate || step == Step::DownloaderHotUpdateAssets) return std::nullopt;
  if (step == Step::AssetsFiles) {
    const bool change = isVerChange();
    RecordLogger(Format("HotUpdateStep -> {0} isVerChange = {1}", InfoOf(step).name, change));
    if (!change) return Step::DownloaderHotUpdateAssets;
  }
  return static_cast<Step>(static_cast<int>(step) + 1);
}

void LaunchUpdate::RecordVersion(Step step, std::string_view gap, const Version& version) const {
  RecordLogger(Format("HotUpdateStep -> {0}{1}p_IsCheckUpdate = {2} Ver {3} ", InfoOf(step).name, gap,
                      p_IsCheckUpdate,
                      version ? "= " + UpdateUtility::GetVersionStrInfo(*version) : "== null"));
}

void LaunchUpdate::OnUpdateComplete() {
  UpdateUtility::ShowTextTip(Text(UpdateText::UpdateComplete));
  if (m_RemoteFiles) CheckBundleCrcs();
  if (m_RemoteFiles && !hasFailed()) Commit();
  if (hasFailed()) return;

  const bool isDllUpdate = XConfig::Required().m_IsDllUpdate;
  RecordLogger(Format("OnUpdateComplete -> m_LaunchDllUpdate:{0} XConfig.defaultConfig.isDllUpdate:{1}",
                      m_LaunchDllUpdate, isDllUpdate));
  const FileList files = GetValidFiles();
  if (isDllUpdate && files && UpdateUtility::IsNativePatchPending(*files)) {
    std::string error = UpdateUtility::InitNativePatch();
    if (!error.empty()) Fail(ErrorCode::DownloaderHotUpdateError, std::move(error));
    return;
  }
  onUpdateComplete();
  if (p_IsCheckUpdate) LaunchBackgroundDownloader();
}

// The version record goes last: as long as it is the old one, the next start updates again.
void LaunchUpdate::Commit() {
  try {
    ReplaceFile(AssetDefine::ExternalSDCardsPath() + c_FileListFileName, m_RemoteFilesBytes);
    ReplaceFile(AssetDefine::ExternalSDCardsPath() + c_VersionFileName, ToJson(*m_RemoteVersion, true));
    m_RemoteFilesBytes = std::string();
  } catch (const Error& error) {
    Fail(ErrorCode::DownloaderHotUpdateError, error.what());
  }
}

void LaunchUpdate::LaunchBackgroundDownloader() {
  const bool backgroundDownload = XConfig::Required().m_BackgroundDownload;
  const Files& files = m_BackgroundNeedDownload;
  UpdateUtility::ShowTextTip(
      Text(UpdateText::BackgroundDownload, Format("{0} {1}", files.size(), backgroundDownload)));
  BackgroundDownloadQueue& queue = BackgroundDownloadQueue::Instance();
  queue.SetFiles(files);

  int64_t bytes = 0;
  std::vector<int> tags;
  for (const XAssetsFiles::FileStruct& file : files) {
    bytes += file.size;
    if (std::ranges::find(tags, file.tag) == tags.end()) tags.push_back(file.tag);
  }
  RecordLogger(Format("HotUpdateStep -> {0} count={1} totalSize={2}. backgroundDownload={3}",
                      "LaunchBackgroundDownloader", files.size(), XUtility::FormatBytes(bytes),
                      backgroundDownload));
  for (const int tag : tags) {
    RecordLogger(
        Format("                 -> tag={0} count={1}", tag, queue.GetDownloadGroup(tag)->totalFileCount));
  }
  if (backgroundDownload) queue.StartAutoDownload();
}

}  // namespace waystone
