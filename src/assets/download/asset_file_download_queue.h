#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/download/asset_file_thread_downloader.h"
#include "assets/version/xassets_files.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Downloads entries of the file list, highest priority first: one at a time, or several at once.
/// It acts on every tenth frame. An entry that has ended is not fetched again after a pause.
/// An error in a callback is logged, and the queue goes on. Main thread only.
class AssetFileDownloadQueue : public Component {
 public:
  using FileStruct = XAssetsFiles::FileStruct;
  using Files = std::vector<FileStruct>;
  using Downloader = std::shared_ptr<AssetFileThreadDownloader>;

  /// Does not stop a running queue. Throws for an entry that FileStruct::Validate refuses.
  virtual AssetFileDownloadQueue& SetFiles(Files list);
  /// Starts or resumes. Only the background queue has a use for the tag.
  virtual void StartDownload(int tag);
  /// Aborts the download of a one-at-a-time queue; parallel ones run on.
  void Pause();

  const Files& totalFiles() const { return m_TotalFiles; }
  const Files& currentFiles() const { return m_CurrentFiles; }
  int totalFileCount() const;
  /// Of the entry started last; -1 before the first.
  int currentFileIdx() const { return m_CurrentFileIdx; }
  /// The entry started last one at a time, or the one whose failure paused the queue.
  const std::optional<FileStruct>& currentFS() const { return m_CurrentFS; }
  /// Null in a parallel queue.
  const Downloader& currentDownloader() const { return m_CurrentDownloader; }

  bool isDone() const { return m_IsDone; }
  bool isPause() const { return m_IsPause; }
  bool isRuning() const { return m_IsRuning; }

  int64_t bytesTotal() const { return m_BytesTotal; }
  /// With those of the current downloader, so a finished entry counts twice until the next step.
  int64_t bytesReceived() const;
  void set_bytesReceived(int64_t bytes) { m_BytesReceived = bytes; }
  int64_t bytesReceivedError() const { return m_BytesReceivedError; }
  /// All bytes so far over the time since the last start or resumption.
  int downloadSpeed() const;
  float progress() const;

  /// Every error since the last start or resumption, a line each.
  const std::string& error() const { return m_Error; }
  /// The first error of each entry that was given up.
  const std::map<std::string, std::string>& errors() const { return m_Errors; }
  int errorCount() const;

  /// Pause on a failure and retry the entry on resuming, instead of giving it up.
  bool errorPause = false;
  /// Above 1 the queue is parallel.
  int maxDownLoaderCount = 1;

  Callback<void()> onProgress;
  Callback<void()> onComplete;
  Callback<void(Downloader)> onBeginStep;
  Callback<void(Downloader)> onEndStep;

 protected:
  /// Sorts the current files, and starts the counts anew.
  virtual void RecalcInit();
  /// Around the end of an entry that arrived: before onEndStep, and after it.
  virtual void CountArrival(const FileStruct&) {}
  virtual void AfterArrival(const FileStruct&) {}

  Files m_TotalFiles;
  Files m_CurrentFiles;

 private:
  template <class>
  friend struct Bindings;

  void OnUpdate() override;

  void DownLoadNext();
  void Follow(Downloader downloader);
  void OnLoaderProgress();
  void OnLoaderComplete();

  void DownLoadMultiNext();
  void DownLoadRecoverAbort();
  void CheckCompleteDownloaderMap();
  bool CheckAllCompleteDownload();
  void DownLoadAddList();
  void OnLoaderMultiComplete(const std::string& path);
  void RetryFailedInFlight();

  /// Moves the index past the entries that have ended. False when no other follows.
  bool SkipEnded();
  void RewindTo(const std::string& path);
  void EndEntry(const FileStruct& file, const Downloader& downloader);
  /// Marks the entry as ended and gives its size; 0 when it is none of the current files.
  int64_t TakeOpenBytes(const std::string& path);
  void AddError(const std::string& path, const std::string& text);
  void OnAllComplete();

  int64_t m_BytesReceived = 0;
  int64_t m_BytesTotal = 0;
  int64_t m_BytesReceivedError = 0;
  /// The sizes of the current files that have not ended, by path.
  std::unordered_map<std::string, int64_t> m_OpenBytes;
  std::string m_Error;
  std::map<std::string, std::string> m_Errors;
  bool m_IsDone = false;
  bool m_IsPause = false;
  bool m_IsRuning = false;
  /// The real time of the last start or resumption.
  std::optional<double> m_Stopwatch;

  int m_CurrentFileIdx = -1;
  std::optional<FileStruct> m_CurrentFS;
  Downloader m_CurrentDownloader;

  // The entries in flight of a parallel queue, by path.
  std::map<std::string, Downloader> curDownloaderMap;
  std::map<std::string, FileStruct> curFileStructMap;
};

}  // namespace waystone
