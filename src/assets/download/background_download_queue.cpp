#include "assets/download/background_download_queue.h"

#include <algorithm>
#include <map>

#include "assets/loading/asset_services.h"

namespace waystone {

BackgroundDownloadQueue& BackgroundDownloadQueue::Instance() {
  return AssetServiceObject().GetOrAddComponent<BackgroundDownloadQueue>();
}

AssetFileDownloadQueue& BackgroundDownloadQueue::SetFiles(Files list) {
  std::ranges::for_each(list, &FileStruct::Validate);
  m_TotalFiles = list;
  m_TotalNeedDownload = std::move(list);
  m_CurrentDownloadTag = c_Untagged;
  m_CurrentFiles.clear();
  InitDownloadGroup();
  return *this;
}

void BackgroundDownloadQueue::InitDownloadGroup() {
  std::map<int, DownloadGroup> groups;
  for (const FileStruct& file : m_TotalNeedDownload) {
    DownloadGroup& group = groups[file.tag];
    group.donwloadtag = file.tag;  // NOLINT(bugprone-signed-char-misuse): a number, not a character
    group.downloadable = file.tag <= 0;
    ++group.totalFileCount;
    group.totalBytes += file.size;
  }
  m_AllGroups.clear();
  for (const auto& [tag, group] : groups) m_AllGroups.push_back(std::make_shared<DownloadGroup>(group));
}

void BackgroundDownloadQueue::StartDownload(int tag) {
  m_CurrentDownloadTag = tag;
  RecalcInit();
  AssetFileDownloadQueue::StartDownload(tag);
}

void BackgroundDownloadQueue::RecalcInit() {
  m_CurrentFiles.clear();
  std::ranges::copy_if(m_TotalNeedDownload, std::back_inserter(m_CurrentFiles),
                       [this](const FileStruct& file) { return file.tag == m_CurrentDownloadTag; });
  AssetFileDownloadQueue::RecalcInit();
}

void BackgroundDownloadQueue::StartAutoDownload() {
  for (const auto& group : m_AllGroups) {
    if (group->donwloadtag != c_Untagged && group->downloadable && !group->isComplete()) {
      return StartDownload(group->donwloadtag);
    }
  }
  const auto untagged = GetDownloadGroup(c_Untagged);
  if (untagged && !untagged->isComplete()) StartDownload(c_Untagged);
}

void BackgroundDownloadQueue::StartLimitDownload(int tag) {
  if (tag == m_CurrentDownloadTag && isRuning()) return;
  if (const auto group = GetDownloadGroup(tag)) {
    group->downloadable = true;
    StartDownload(tag);
  }
}

void BackgroundDownloadQueue::CountArrival(const FileStruct& file) {
  std::erase_if(m_TotalNeedDownload, [&](const FileStruct& needed) {
    if (needed.path != file.path) return false;
    if (const auto group = GetDownloadGroup(needed.tag)) {
      group->donwloadedBtyes += needed.size;
      ++group->donwloadedFileCount;
    }
    return true;
  });
}

void BackgroundDownloadQueue::AfterArrival(const FileStruct& file) {
  const auto group = GetDownloadGroup(file.tag);
  if (group && group->isComplete() && !isPause()) StartAutoDownload();
}

std::shared_ptr<BackgroundDownloadQueue::DownloadGroup> BackgroundDownloadQueue::GetDownloadGroup(
    int tag) const {
  const auto found = std::ranges::find(m_AllGroups, tag, &DownloadGroup::donwloadtag);
  return found == m_AllGroups.end() ? nullptr : *found;
}

float BackgroundDownloadQueue::GetSignalProgress() const {
  return currentDownloader() ? currentDownloader()->progress : 0;
}

float BackgroundDownloadQueue::GetSignalSize() const {
  return currentFS() ? static_cast<float>(currentFS()->size) : 0;
}

}  // namespace waystone
