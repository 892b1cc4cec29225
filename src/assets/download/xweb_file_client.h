#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "assets/download/stall_watch.h"

namespace waystone {

class DownloadAttempt;

/// Downloads one file at a time into the local resource folder: it retries, alternates between the
/// main and the spare address, and renames the file into place only when its MD5 is right. Every
/// attempt starts from the first byte.
///
/// Main thread only. The fields change in Update, which takes over what the worker has done.
class XWebFileClient {
 public:
  /// Seconds without a byte after which an attempt is given up.
  static inline int TIME_OUT_VALUE = 10;

  XWebFileClient() = default;
  XWebFileClient(const XWebFileClient&) = delete;
  ~XWebFileClient() { Dispose(); }

  /// Renews the retry budgets, for a new download.
  void Reset();
  /// Where the bodies of files whose size no list gives are cut off: far beyond any real file list or
  /// manifest.
  static inline int64_t s_MaxUnlistedBytes = int64_t{256} << 20;

  /// `url2`, `md5` and `version` may be empty; without an MD5 nothing is checked. A body longer than
  /// `maxBytes` fails as a transfer error.
  void DownloadFileAsync(std::string url, std::string url2, std::string saveTempPath, std::string savePath,
                         std::string md5, std::string version, int64_t maxBytes);
  /// Once a frame.
  void Update();
  /// Starts the next attempt of the same download.
  void ReDownload();
  /// Ends the attempt in flight and deletes its temporary file. isDone stays false.
  void CancelDownload();
  void Dispose();

  // Of the current attempt. The speed is its average.
  int bytesReceived = 0;
  int secondByte = 0;
  float progress = 0;

  bool isDone = false;
  /// Empty unless the download has failed for good.
  std::string error;
  bool isMD5Error = false;
  bool isClientDispose = false;
  bool isClientCancelled = false;

 private:
  static constexpr int c_ErrorRetries = 1;
  static constexpr int c_Md5Retries = 1;
  static constexpr int c_TimeoutRetries = 4;

  void InitWebClient();
  void OnDownloadProgressChanged();
  void OnDownloadFileCompleted();
  void OnTransferError(const std::string& cause);
  void OnFileError(const std::string& cause);
  void OnTimeout();
  void CompleteHandle(const DownloadAttempt& attempt);
  void OnWrongMd5(const std::string& md5);
  std::string DescribeMd5(const std::string& md5) const;
  void Fail(std::string text);

  std::shared_ptr<DownloadAttempt> m_WebClient;
  std::chrono::steady_clock::time_point m_Stopwatch;
  StallWatch timeoutTag;

  std::string weburl;
  std::string weburl2;
  std::string version;
  /// Of the latest attempt, with its query. It outlasts Reset.
  std::string donwloadUrl;
  std::string localSavePath;
  std::string localTempSavePath;
  std::string md5Test;
  int64_t m_MaxBytes = 0;

  int md5ErrRepairCount = 0;
  int defErrRepairCount = 0;
  int timeoutErrRepairCount = 0;
};

}  // namespace waystone
