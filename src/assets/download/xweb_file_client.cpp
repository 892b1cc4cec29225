/*
 * Drives one download from the main thread: each attempt runs on a worker, and Update polls its
 * stage, copies its progress and acts on the result. An ended attempt is either moved into place
 * or handed to one of the error handlers, which start another attempt while their budget lasts and
 * otherwise fail for good. Dispose drops the attempt and its leftover temporary file in both
 * cases. Since retries re-enter through DownloadFileAsync, the retry counters are cleared only by
 * Reset, which has to run before a new download.
 */
#include "assets/download/xweb_file_client.h"

#include "assets/download/download_attempt.h"
#include "assets/download/resource_folder.h"
#include "assets/version/version_records.h"
#include "core/logging/xlogger.h"
#include "engine/base/checked.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

std::string WithVersion(const std::string& url, const std::string& version) {
  return url.empty() || version.empty() ? url : Format("{0}?v={1}", url, version);
}

}  // namespace

void XWebFileClient::Reset() {
  md5ErrRepairCount = defErrRepairCount = timeoutErrRepairCount = 0;
  timeoutTag = {};
}

void XWebFileClient::DownloadFileAsync(std::string url, std::string url2, std::string saveTempPath,
                                       std::string savePath, std::string md5, std::string version,
                                       int64_t maxBytes) {
  // Must come before the paths change, because Dispose deletes the old attempt's file by
  // localTempSavePath. It also sets isClientDispose, which is cleared again below.
  Dispose();
  m_MaxBytes = maxBytes;
  weburl = std::move(url);
  weburl2 = std::move(url2);
  localTempSavePath = std::move(saveTempPath);
  localSavePath = std::move(savePath);
  md5Test = std::move(md5);
  this->version = std::move(version);

  isDone = isMD5Error = isClientDispose = isClientCancelled = false;
  bytesReceived = secondByte = 0;
  progress = 0;
  error.clear();
  InitWebClient();
}

void XWebFileClient::InitWebClient() {
  const std::string weburlver = WithVersion(weburl, version);
  const std::string weburlver2 = WithVersion(weburl2, version);
  // Alternates by comparing with the address used last: main, spare, main and so on, or main each
  // time when there is no spare.
  donwloadUrl = donwloadUrl == weburlver && !weburlver2.empty() ? weburlver2 : weburlver;
  timeoutTag = {};
  m_Stopwatch = std::chrono::steady_clock::now();
  m_WebClient = DownloadAttempt::Start(donwloadUrl, localTempSavePath, localSavePath, m_MaxBytes);
}

void XWebFileClient::ReDownload() {
  // With a spare address the version has to stay the same, or InitWebClient would not recognise
  // the main address it used last and would pick it again.
  DownloadFileAsync(weburl, weburl2, localTempSavePath, localSavePath, md5Test,
                    weburl2.empty() ? UpdateUtility::AddressTimeStamp() : version, m_MaxBytes);
}

void XWebFileClient::Update() {
  if (!m_WebClient) return;
  // Read before the byte counts, so that the counts taken after an Ended stage are the final ones.
  const DownloadAttempt::Stage stage = m_WebClient->stage();
  OnDownloadProgressChanged();
  if (stage == DownloadAttempt::Stage::Ended) {
    OnDownloadFileCompleted();
  } else if (stage == DownloadAttempt::Stage::Transferring &&
             timeoutTag.Step(m_WebClient->transfer().receivedBytes()) >= static_cast<float>(TIME_OUT_VALUE)) {
    // The wait for the first byte counts towards this limit too. Checking has no limit, since no
    // bytes arrive during it.
    OnTimeout();
  }
}

void XWebFileClient::CancelDownload() {
  if (!m_WebClient) return;
  isClientCancelled = true;
  Dispose();
}

void XWebFileClient::Dispose() {
  if (!m_WebClient) return;
  const std::shared_ptr<DownloadAttempt> attempt = std::exchange(m_WebClient, nullptr);
  attempt->transfer().Cancel();
  isClientDispose = true;
  std::error_code ignored;
  if (attempt->ownsTemporary()) fs::remove(localTempSavePath, ignored);
}

void XWebFileClient::OnDownloadProgressChanged() {
  const Transfer& transfer = m_WebClient->transfer();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_Stopwatch;
  bytesReceived = Saturate(transfer.receivedBytes());
  secondByte = Truncate(bytesReceived / elapsed.count());
  progress = transfer.progress();
}

void XWebFileClient::OnDownloadFileCompleted() {
  // Held here because the handlers below drop m_WebClient while they still use strings that belong
  // to its outcome.
  const std::shared_ptr<const DownloadAttempt> attempt = m_WebClient;
  const DownloadAttempt::Outcome& outcome = attempt->outcome();
  if (!outcome.transferError.empty()) return OnTransferError(outcome.transferError);
  if (!outcome.checkError.empty()) return OnFileError(outcome.checkError);
  if (!md5Test.empty() && outcome.md5 != md5Test) return OnWrongMd5(outcome.md5);
  try {
    CompleteHandle(*attempt);
  } catch (const std::exception& exception) {
    OnFileError(exception.what());
  }
}

void XWebFileClient::CompleteHandle(const DownloadAttempt& attempt) {
  // Start checked the temporary path only, and folders may have changed since.
  if (!ResourceFolder::Holds(localSavePath))
    throw Error("{0} is not inside the resource folder", localSavePath);
  if (!attempt.ownsTemporary()) throw Error("{0} was replaced", localTempSavePath);
  const bool isVerified = !md5Test.empty();
  // A rename cannot put a file over a directory. Without an MD5 the directory stays, the rename
  // throws and OnFileError takes over.
  if (isVerified && fs::is_directory(fs::symlink_status(localSavePath))) fs::remove_all(localSavePath);
  // The hot update may have deleted the file since the worker looked.
  if (!attempt.outcome().isInPlace || !fs::exists(localSavePath))
    fs::rename(localTempSavePath, localSavePath);
  if (isVerified && md5ErrRepairCount + defErrRepairCount + timeoutErrRepairCount > 0) {
    XLogger::WARNING("成功修复下载文件 " + DescribeMd5(md5Test));
  }
  // Deletes the temporary file if the rename was skipped. It also means that isClientDispose is
  // true after a success.
  Dispose();
  progress = 1;
  isDone = true;
}

void XWebFileClient::OnTransferError(const std::string& cause) {
  // One budget serves transfer and file errors together: with one retry, a transfer error followed
  // by a file error already fails.
  if (defErrRepairCount >= c_ErrorRetries) {
    return Fail(Format("XWebFileClient::OnDownloadFileCompleted 85 url:{0} error:{1}", donwloadUrl, cause));
  }
  ++defErrRepairCount;
  XLogger::WARNING_Format(
      "下载异常修复 91 url:{0} md5Test:{1} defErrRepairCount:{2} localTempSavePath:{3}  error:{4}",
      donwloadUrl, md5Test, defErrRepairCount, localTempSavePath, cause);
  ReDownload();
}

void XWebFileClient::OnFileError(const std::string& cause) {
  if (defErrRepairCount >= c_ErrorRetries) {
    return Fail(Format("XWebFileClient::OnDownloadFileCompleted 109 url:{0} error:{1}", donwloadUrl, cause));
  }
  ++defErrRepairCount;
  XLogger::WARNING_Format(
      "下载文件操作异常修复 91 url:{0} md5Test:{1} defErrRepairCount:{2} localTempSavePath:{3} ", donwloadUrl,
      md5Test, defErrRepairCount, localTempSavePath);
  ReDownload();
}

void XWebFileClient::OnWrongMd5(const std::string& md5) {
  if (md5ErrRepairCount >= c_Md5Retries) {
    isMD5Error = true;
    return Fail("md5 error " + DescribeMd5(md5));
  }
  ++md5ErrRepairCount;
  XLogger::WARNING("md5异常修复 " + DescribeMd5(md5));
  ReDownload();
}

void XWebFileClient::OnTimeout() {
  // With 4 retries at the default 10 seconds, a server that sends nothing is given up after 5
  // attempts, about 50 seconds.
  if (timeoutErrRepairCount >= c_TimeoutRetries) {
    Fail(Format("XWebFileClient::Update timeout url:{0} timeoutErrRepairCount:{1}", donwloadUrl,
                timeoutErrRepairCount));
    // Relies on Fail having just stored its text in error.
    return XLogger::ReportException("下载超时", error, "");
  }
  ++timeoutErrRepairCount;
  XLogger::WARNING_Format(
      "下载超时重试修复 url:{0} md5Test:{1} timeoutErrRepairCount:{2} localTempSavePath:{3} ", donwloadUrl,
      md5Test, timeoutErrRepairCount, localTempSavePath);
  ReDownload();
}

std::string XWebFileClient::DescribeMd5(const std::string& md5) const {
  return Format("url:{0} md5Test:{1} file:{2}  md5ErrRepairCount:{3} localTempSavePath:{4} ", donwloadUrl,
                md5Test, md5, md5ErrRepairCount, localTempSavePath);
}

void XWebFileClient::Fail(std::string text) {
  Dispose();
  error = std::move(text);
  isDone = true;
}

}  // namespace waystone
