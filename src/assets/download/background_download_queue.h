#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/download/asset_file_download_queue.h"

namespace waystone {

/// Downloads what may arrive while the game runs, a group of one tag at a time. Main thread only.
class BackgroundDownloadQueue : public AssetFileDownloadQueue {
 public:
  struct DownloadGroup {
    int donwloadtag = 0;
    int totalFileCount = 0;
    int donwloadedFileCount = 0;
    int64_t totalBytes = 0;
    int64_t donwloadedBtyes = 0;
    /// Whether StartAutoDownload may start it. At first, for tags up to 0.
    bool downloadable = false;

    bool isComplete() const { return donwloadedFileCount >= totalFileCount; }
  };
  using Groups = std::vector<std::shared_ptr<DownloadGroup>>;

  static BackgroundDownloadQueue& Instance();

  /// Forms the groups, and starts nothing.
  AssetFileDownloadQueue& SetFiles(Files list) override;
  /// Turns to what is left of that group, also when running: the download in flight ends first.
  void StartDownload(int tag) override;
  /// Starts the first downloadable group that is not complete, the untagged one last. It is called
  /// again whenever a group is complete.
  void StartAutoDownload();
  /// Makes the group downloadable and turns to it.
  void StartLimitDownload(int tag);

  /// Null when no entry has the tag.
  std::shared_ptr<DownloadGroup> GetDownloadGroup(int tag) const;
  // Of the current entry.
  float GetSignalProgress() const;
  float GetSignalSize() const;

  /// By ascending tag.
  const Groups& allGroups() const { return m_AllGroups; }
  int currentDownloadTag() const { return m_CurrentDownloadTag; }
  const Files& totalNeedDownload() const { return m_TotalNeedDownload; }

 private:
  static constexpr int c_Untagged = -1;

  void RecalcInit() override;
  void CountArrival(const FileStruct& file) override;
  void AfterArrival(const FileStruct& file) override;
  void InitDownloadGroup();

  int m_CurrentDownloadTag = c_Untagged;
  Files m_TotalNeedDownload;
  Groups m_AllGroups;
};

}  // namespace waystone
