#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/download/asset_file_download_queue.h"
#include "assets/version/xassets_files.h"
#include "core/config/update_const.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// The hot update. From its start it compares the installation with the resource server, downloads what
/// the game needs in order to start, and then calls onUpdateComplete, or installs new native code and
/// restarts. Any failure ends in an alert whose button begins a new pass.
///
/// It may be killed at any moment: files arrive by rename, and the records that call the update finished
/// are written last. It needs an UpdateScreen and the asset manager's loading policy. Main thread only.
class LaunchUpdate : public Component {
 public:
  enum class HotUpdateStepConst {
    LocalVer,
    RemoteVer,
    AssetsFiles,
    RemoteAssetsFiles,
    DownloadManifest,
    DownloaderHotUpdateAssets
  };

  enum class HotUpdateErrorCode {
    None = 0,
    RemoteVerDownloaderError = 1000,
    RemoteVerDecodeError = 2000,
    RemoteFileListDownloaderError = 3000,
    RemoteFileListDecodeError = 3002,
    RemoteFileListMD5Error = 3003,
    ManifestMD5Error = 4001,
    ManifestDownloaderError = 4003,
    /// Also a failure to classify, to write the records or to install the patch.
    DownloaderHotUpdateError = 4004,
  };

  /// False reads the local records, and asks no server.
  bool p_IsCheckUpdate = true;
  Callback<void(float)> onDownloadVerFileProgress;
  Callback<void()> onUpdateComplete;

  static inline bool LogEnabled = true;
  /// A log of this size is deleted at the start.
  static inline int s_LogFileSize = 0x500000;
  static std::string s_LogFilePath();
  /// Appends to the update's log. A log that cannot be written stops nothing.
  static void RecordLogger(std::string_view content);

 private:
  using Files = std::vector<XAssetsFiles::FileStruct>;
  using FileList = std::shared_ptr<const XAssetsFiles>;
  using Version = std::shared_ptr<const XVersionFile>;
  /// Only Downloading shows its description.
  enum class ProgressType { Checkup, Downloading };

  static inline const std::string c_VersionFileName = "version.txt";
  static inline const std::string c_FileListFileName = "files";
  static inline const std::string c_ManifestFileName = "xassetmanifest";

  void OnStart() override;

  // The passes and their steps: launch_update.cpp.
  void StartUpdate();
  Routine StartUpHotUpdate();
  Routine OfferRetry();
  Routine HotUpdateStep(HotUpdateStepConst step);
  Routine DoStep(HotUpdateStepConst step);
  std::optional<HotUpdateStepConst> StepAfter(HotUpdateStepConst step) const;
  void RecordVersion(HotUpdateStepConst step, std::string_view gap, const Version& version) const;
  void OnUpdateComplete();
  void Commit();
  void LaunchBackgroundDownloader();
  bool hasFailed() const { return m_ErrorCode != HotUpdateErrorCode::None; }
  /// Logs the text too.
  void Fail(HotUpdateErrorCode code, std::string text);

  // The records and lists: launch_update_records.cpp.
  void CheckLocalVersion();
  static Version ReadSavedVersion();
  static Version ReadBuildinVersion();
  Routine CheckRemoteVersionRoutine();
  void DecodeRemoteVersion(const std::string& url, const std::string& text);
  void ForgetRemoteFiles();
  Routine CheckLocalAssetFiles();
  void DecodeLocalFiles(const std::string& path, const std::string& text);
  void DecodeBuildinFiles(const std::string& path, const std::string& text);
  bool isVerChange() const;
  Routine CheckRemoteAssetFilesRoutine();
  void DecodeRemoteFiles(const std::string& url);
  Routine CheckDownloadMainfest();
  /// Before the commit: the bundles on the device against the CRCs of the saved manifest. On a fault
  /// the manifest that this pass replaced goes back.
  void CheckBundleCrcs();
  static Routine AwaitIndexFile(std::shared_ptr<AssetDownloader> downloader, float barFrom);
  FileList GetValidFiles() const;

  // The files themselves: launch_update_downloads.cpp.
  Routine CollectNeedDownloadFiles();
  void ReportClassification() const;
  Routine DownloadUpdateAssets();
  AssetFileDownloadQueue& AddQueue();
  static void ShowDownloadProgress(const AssetFileDownloadQueue& queue, int64_t shownBytes);
  void OnDownloadFailed(const AssetFileDownloadQueue& queue);

  // What the player sees, and the log: launch_update_display.cpp.
  static void SetProgress(ProgressType t, float v, const std::string& desc = "");
  static Routine Ask(std::string content, UpdateText::Id button);
  static Routine WaitForNetwork();
  static void CheckUpdateLoggerSize();
  static void RecordLines(std::span<const std::string> lines);
  static void Trace(std::string_view line);
  template <class... Args>
  static std::string Text(UpdateText::Id id, const Args&... arguments) {
    return Format(UpdateConst::GetLanguage(id), arguments...);
  }

  Version m_LocalVersion;
  Version m_RemoteVersion;
  FileList m_BuildinFiles;
  FileList m_LocalFiles;
  /// The list of m_RemoteVersion, and its bundle as it was downloaded.
  FileList m_RemoteFiles;
  std::string m_RemoteFilesBytes;
  /// What the saved manifest was before this pass downloaded another: unset while none came, and
  /// an empty optional inside when there was no saved one.
  std::optional<std::optional<std::string>> m_ReplacedManifest;
  Files m_UpdateNeedDownload;
  Files m_BackgroundNeedDownload;
  bool m_LaunchDllUpdate = false;
  HotUpdateErrorCode m_ErrorCode = HotUpdateErrorCode::None;
  std::string m_ErrorStr;
};

}  // namespace waystone
