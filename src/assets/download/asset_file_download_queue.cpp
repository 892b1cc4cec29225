#include "assets/download/asset_file_download_queue.h"

#include <algorithm>

#include "assets/download/asset_download_manager.h"
#include "engine/base/checked.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr int c_FramesPerStep = 10;
/// Below every download that someone waits for.
constexpr int c_QueuePriority = -2;

/// Higher priority first.
bool FileComparer(const XAssetsFiles::FileStruct& x, const XAssetsFiles::FileStruct& y) {
  return x.priority > y.priority;
}

AssetFileDownloadQueue::Downloader Request(const XAssetsFiles::FileStruct& file) {
  return AssetBundleDownloader::GetAssetBundle(file.path, "", file.md5, file.md5, 0, c_QueuePriority);
}

/// Null unless the file's download was aborted.
AssetFileDownloadQueue::Downloader Recover(const XAssetsFiles::FileStruct& file) {
  return AssetDownloadManager::Instance().RecoverAbort(file.path) ? Request(file) : nullptr;
}

}  // namespace

AssetFileDownloadQueue& AssetFileDownloadQueue::SetFiles(Files list) {
  std::ranges::for_each(list, &FileStruct::Validate);
  m_CurrentFiles = std::move(list);
  RecalcInit();
  m_TotalFiles = m_CurrentFiles;
  return *this;
}

void AssetFileDownloadQueue::RecalcInit() {
  m_BytesReceived = m_BytesTotal = m_BytesReceivedError = 0;
  m_CurrentFileIdx = -1;
  m_Errors.clear();
  m_OpenBytes.clear();
  for (const FileStruct& file : m_CurrentFiles) {
    m_BytesTotal += file.size;
    m_OpenBytes[file.path] += file.size;
  }
  std::ranges::stable_sort(m_CurrentFiles, FileComparer);
}

void AssetFileDownloadQueue::StartDownload(int) {
  if (m_IsRuning) return;
  const bool resumes = m_IsPause;
  m_IsDone = m_IsPause = false;
  m_IsRuning = true;
  m_Error.clear();
  m_Stopwatch = Time::preciseRealTime();
  if (resumes && errorPause) RetryFailedInFlight();
}

void AssetFileDownloadQueue::Pause() {
  if (m_IsPause) return;
  m_IsPause = true;
  m_IsRuning = false;
  m_CurrentFileIdx = std::max(m_CurrentFileIdx - 1, -1);
  if (m_CurrentDownloader && m_CurrentDownloader->IsLoading()) {
    m_CurrentDownloader->Abort();
    Follow(nullptr);
  }
}

int AssetFileDownloadQueue::totalFileCount() const { return Count(m_CurrentFiles); }
int AssetFileDownloadQueue::errorCount() const { return Count(m_Errors); }

int64_t AssetFileDownloadQueue::bytesReceived() const {
  return m_BytesReceived + (m_CurrentDownloader ? m_CurrentDownloader->bytesReceived : 0);
}

int AssetFileDownloadQueue::downloadSpeed() const {
  const double seconds = m_Stopwatch ? Time::preciseRealTime() - *m_Stopwatch : 0;
  return seconds > 0 ? Truncate(static_cast<double>(bytesReceived()) / seconds) : 0;
}

float AssetFileDownloadQueue::progress() const {
  if (m_BytesTotal == 0) return m_IsDone ? 1 : 0;
  return static_cast<float>(bytesReceived() + m_BytesReceivedError) / static_cast<float>(m_BytesTotal);
}

// When the mode was changed under way, what is in flight of the other one ends first.
void AssetFileDownloadQueue::OnUpdate() {
  if (!m_IsRuning || Time::frameCount() % c_FramesPerStep != 0) return;
  if (m_CurrentDownloader && !m_CurrentDownloader->IsDone()) return;
  Follow(nullptr);
  if (maxDownLoaderCount > 1 || !curDownloaderMap.empty()) {
    DownLoadMultiNext();
  } else {
    DownLoadNext();
  }
}

void AssetFileDownloadQueue::DownLoadNext() {
  if (m_CurrentFS) Follow(Recover(*m_CurrentFS));
  if (m_CurrentDownloader) return;
  if (!SkipEnded()) return OnAllComplete();
  m_CurrentFS = m_CurrentFiles[++m_CurrentFileIdx];
  Follow(Request(*m_CurrentFS));
  Guarded([&] { onBeginStep(m_CurrentDownloader); });
}

void AssetFileDownloadQueue::Follow(Downloader downloader) {
  if (m_CurrentDownloader) {
    m_CurrentDownloader->onProgress.RemoveAllOf(*this);
    m_CurrentDownloader->onComplete.RemoveAllOf(*this);
  }
  m_CurrentDownloader = std::move(downloader);
  if (!m_CurrentDownloader) return;
  m_CurrentDownloader->onProgress.Add({this, &AssetFileDownloadQueue::OnLoaderProgress});
  m_CurrentDownloader->onComplete.Add({this, &AssetFileDownloadQueue::OnLoaderComplete});
}

void AssetFileDownloadQueue::OnLoaderProgress() { onProgress(); }

void AssetFileDownloadQueue::OnLoaderComplete() {
  if (!m_CurrentDownloader) return;
  if (m_CurrentDownloader->IsDone())
    return EndEntry(FileStruct(*m_CurrentFS), Downloader(m_CurrentDownloader));
  // Someone else aborted it: the entry is still to be fetched.
  RewindTo(m_CurrentFS->path);
  Follow(nullptr);
}

void AssetFileDownloadQueue::DownLoadMultiNext() {
  DownLoadRecoverAbort();
  CheckCompleteDownloaderMap();
  if (m_IsRuning && !CheckAllCompleteDownload() && maxDownLoaderCount > 1) DownLoadAddList();
}

void AssetFileDownloadQueue::DownLoadRecoverAbort() {
  if (AssetDownloadManager::Instance().Aborting().empty()) return;
  for (const FileStruct& file : m_CurrentFiles) {
    if (Downloader downloader = Recover(file)) {
      curDownloaderMap[file.path] = std::move(downloader);
      curFileStructMap[file.path] = file;
    }
  }
  for (const auto& [path, file] : curFileStructMap) Recover(file);  // of an earlier set of files
}

void AssetFileDownloadQueue::CheckCompleteDownloaderMap() {
  std::vector<std::string> ended;
  for (const auto& [path, downloader] : curDownloaderMap) {
    if (!downloader || downloader->IsDone()) ended.push_back(path);
  }
  for (const std::string& path : ended) OnLoaderMultiComplete(path);
}

void AssetFileDownloadQueue::OnLoaderMultiComplete(const std::string& path) {
  const auto downloader = curDownloaderMap.extract(path);
  const auto file = curFileStructMap.extract(path);
  // Scripts may have written to the maps.
  if (downloader && downloader.mapped() && file) EndEntry(file.mapped(), downloader.mapped());
}

bool AssetFileDownloadQueue::CheckAllCompleteDownload() {
  if (SkipEnded() || !curDownloaderMap.empty()) return false;
  OnAllComplete();
  return true;
}

void AssetFileDownloadQueue::DownLoadAddList() {
  for (int steps = maxDownLoaderCount - Count(curDownloaderMap); steps > 0 && m_IsRuning && SkipEnded();
       --steps) {
    const FileStruct& file = m_CurrentFiles[++m_CurrentFileIdx];
    if (curDownloaderMap.contains(file.path)) continue;
    const Downloader downloader = Request(file);
    curDownloaderMap[file.path] = downloader;
    curFileStructMap[file.path] = file;
    Guarded([&] { onBeginStep(downloader); });
  }
}

// What failed during the pause most likely had the cause of the pause, and must not pause it again.
void AssetFileDownloadQueue::RetryFailedInFlight() {
  std::erase_if(curDownloaderMap, [this](const auto& flight) {
    const auto& [path, downloader] = flight;
    if (!downloader || downloader->Error().empty()) return false;
    RewindTo(path);
    curFileStructMap.erase(path);
    return true;
  });
}

bool AssetFileDownloadQueue::SkipEnded() {
  for (; m_CurrentFileIdx + 1 < totalFileCount(); ++m_CurrentFileIdx) {
    if (m_OpenBytes.contains(m_CurrentFiles[m_CurrentFileIdx + 1].path)) return true;
  }
  return false;
}

void AssetFileDownloadQueue::RewindTo(const std::string& path) {
  const auto index = std::ranges::find(m_CurrentFiles, path, &FileStruct::path) - m_CurrentFiles.begin();
  m_CurrentFileIdx = std::min(m_CurrentFileIdx, static_cast<int>(index) - 1);
}

void AssetFileDownloadQueue::EndEntry(const FileStruct& file, const Downloader& downloader) {
  const std::string failure = downloader->Error();
  const bool pauses = !failure.empty() && errorPause;
  if (failure.empty()) {
    m_BytesReceived += TakeOpenBytes(file.path);
    CountArrival(file);
  } else {
    m_Error += failure + "\n";
    if (!pauses) AddError(file.path, failure);
  }
  Guarded([&] { onEndStep(downloader); });
  if (failure.empty()) AfterArrival(file);
  if (pauses) {
    m_CurrentFS = file;
    Pause();
    RewindTo(file.path);
  }
}

int64_t AssetFileDownloadQueue::TakeOpenBytes(const std::string& path) {
  const auto open = m_OpenBytes.extract(path);
  return open ? open.mapped() : 0;
}

void AssetFileDownloadQueue::AddError(const std::string& path, const std::string& text) {
  m_Errors.emplace(path, text);
  m_BytesReceivedError += TakeOpenBytes(path);
}

void AssetFileDownloadQueue::OnAllComplete() {
  m_IsDone = true;
  m_IsPause = m_IsRuning = false;
  onComplete();
}

}  // namespace waystone
