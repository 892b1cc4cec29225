/*
 * Drives the queue of file downloads from OnUpdate: sort if asked, admit one, update the admitted,
 * then retire those that have ended. m_DownloadingKeys holds the same keys as m_Downloading in the
 * order to run them, and m_CurDownloadingKeys is the admitted part, so a key must enter and leave
 * these together or the at() lookups throw. An ended download is recorded as aborted, failed or
 * finished, and Enqueue brings its path back into the queue when it is asked for again.
 */
#include "assets/download/asset_download_manager.h"

#include <algorithm>

#include "assets/loading/asset_loader_options.h"
#include "assets/loading/asset_services.h"
#include "core/utility/xbase_utility.h"
#include "engine/base/checked.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

/// Above the 999 that bundle loaders add to the game's second.
constexpr int c_LiftedPriority = 9999;
constexpr std::string_view c_UrgentFolder = "01/";

/// Orders the keys of pending downloads, higher priority first.
struct AssetDownloaderComparer {
  const AssetDownloadManager::Downloaders& downloaders;

  bool operator()(const std::string& x, const std::string& y) const {
    return downloaders.at(x)->Priority() > downloaders.at(y)->Priority();
  }
};

bool HasEnded(AssetDownloader& downloader) { return downloader.IsAbort() || downloader.IsDone(); }

}  // namespace

AssetDownloadManager& AssetDownloadManager::Instance() {
  if (!m_Instance) m_Instance = &AssetServiceObject().GetOrAddComponent<AssetDownloadManager>();
  return *m_Instance;
}

int AssetDownloadManager::MaxDownLoaderCount() const {
  return AssetLoaderOptions::Instance().GetDownLoaderMaxNum();
}

std::shared_ptr<AssetDownloader> AssetDownloadManager::Find(const std::string& key) const {
  if (m_Downloading.contains(key)) return m_Downloading.at(key);
  return m_Aborting.contains(key) ? m_Aborting.at(key) : nullptr;
}

void AssetDownloadManager::Enqueue(const std::string& key, const std::shared_ptr<AssetDownloader>& downloader,
                                   int priority) {
  AssetLoaderOptions::Instance();  // without a policy nothing may be queued
  if (m_Downloading.emplace(key, downloader).second) m_DownloadingKeys.push_back(key);
  m_Aborting.erase(key);
  m_AllError.erase(key);
  // One left aborted would count as ended and be retired at the next update.
  if (downloader->IsAbort()) downloader->m_State = AssetDownloader::State::ReStart;
  m_SortFlag |= priority > 0;
}

std::shared_ptr<AssetDownloader> AssetDownloadManager::RecoverAbort(const std::string& assetPath) {
  if (!m_Aborting.contains(assetPath)) return nullptr;
  std::shared_ptr<AssetDownloader> downloader = m_Aborting.at(assetPath);
  Enqueue(assetPath, downloader, 0);
  // Admitted past the limit: with a limit of 5 and 5 running this makes 6, and AdmitOne then takes
  // no other until 4 are left.
  m_CurDownloadingKeys.push_back(assetPath);
  downloader->Start();
  return downloader;
}

void AssetDownloadManager::SortQueueHandle() {
  for (const auto& [key, downloader] : m_Downloading) {
    if (downloader->IsLoading() || XBaseUtility::StartsWithEx(key, c_UrgentFolder)) {
      // At second 100 this gives 10099, against 1099 at most for a bundle loader's waiting
      // download.
      downloader->set_Priority(Truncate(Time::preciseTime() + c_LiftedPriority));
    }
  }
}

void AssetDownloadManager::OnUpdate() {
  // Reset before the early return, so that a paused or idle manager reports 0.
  m_SecondByte = 0;
  if (IsPause || m_Downloading.empty()) return;
  if (std::exchange(m_SortFlag, false)) Sort();
  AdmitOne();
  // On a copy, since callbacks may ask for downloads and recover them.
  m_TempList = m_CurDownloadingKeys;
  UpdateRunning();
  for (const std::string& key : m_TempList) RetireIfEnded(key);
}

void AssetDownloadManager::OnDestroy() {
  // Aborted downloads need nothing here, as RetireIfEnded has disposed of them.
  for (const auto& [key, downloader] : m_Downloading) downloader->Dispose();
}

void AssetDownloadManager::Sort() {
  SortQueueHandle();
  // Stable, so downloads of equal priority keep the order in which they stood.
  std::ranges::stable_sort(m_DownloadingKeys, AssetDownloaderComparer{m_Downloading});
}

void AssetDownloadManager::AdmitOne() {
  const int limit = MaxDownLoaderCount();
  if (limit != AssetLoaderOptions::c_NoLimit && Count(m_CurDownloadingKeys) >= limit) return;
  for (const std::string& key : m_DownloadingKeys) {
    AssetDownloader& downloader = *m_Downloading.at(key);
    const bool isAdmitted = std::ranges::count(m_CurDownloadingKeys, key) > 0;
    // Passes over what already runs. The first other key is admitted or started, and the return
    // ends the search there.
    if (isAdmitted && downloader.IsLoading()) continue;
    if (!isAdmitted) m_CurDownloadingKeys.push_back(key);
    if (downloader.IsPause()) downloader.Start();
    return;
  }
}

void AssetDownloadManager::UpdateRunning() {
  for (const std::string& key : m_TempList) {
    AssetDownloader& downloader = *m_Downloading.at(key);
    if (!downloader.IsDone()) downloader.Update();
    downloader.onProgress.InvokeGuarded();
    // Added in 64 bits and then clamped, as the sum of many rates could overflow an int.
    m_SecondByte = Saturate(int64_t{m_SecondByte} + downloader.secondByte);
  }
}

// The key is free before the callbacks run, so that they can ask for the file anew.
void AssetDownloadManager::RetireIfEnded(const std::string& key) {
  const std::shared_ptr<AssetDownloader> downloader = m_Downloading.at(key);
  if (!HasEnded(*downloader)) return;
  m_Downloading.erase(key);
  std::erase(m_DownloadingKeys, key);
  std::erase(m_CurDownloadingKeys, key);
  RecordOutcome(key, downloader);

  const Event<> onComplete = downloader->onComplete;
  // Disposed of before the callbacks, which may recover this very downloader from m_Aborting. The
  // event is copied first so that it can still be raised.
  downloader->Dispose();
  onComplete.InvokeGuarded();
}

void AssetDownloadManager::RecordOutcome(const std::string& key,
                                         const std::shared_ptr<AssetDownloader>& downloader) {
  // Abort is tested first, so an aborted download that also has an error counts as aborted and
  // leaves no entry in m_AllError.
  if (downloader->IsAbort()) {
    m_Aborting.emplace(key, downloader);
  } else if (!downloader->Error().empty()) {
    m_AllError.emplace(key, downloader->Error());
  } else {
    m_TotalByteSize += downloader->totalByteSize();
    ++m_DownloadTotalCount;
    m_AlreadyDownlaod.push_back(downloader->WebUrl());
  }
}

}  // namespace waystone
