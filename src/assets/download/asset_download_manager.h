#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/download/asset_downloader.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Runs every file download, one for each relative path: in order of priority, no more at once than
/// the loading policy allows, and starting at most one a frame. Main thread only.
///
/// An error in a downloader's callback is logged, and the pass goes on.
class AssetDownloadManager : public Component {
 public:
  using Downloaders = std::map<std::string, std::shared_ptr<AssetDownloader>>;

  /// Lets the downloaders warn of a start or a stop in the wrong state.
  static inline bool LogEnabled = false;

  static AssetDownloadManager& Instance();
  /// Whether Instance has made it, for those that only look.
  static bool HasInstance() { return static_cast<bool>(m_Instance); }

  /// For the downloaders' factories. An aborted download is queued again, and a failed one replaced.
  template <class T>
  std::shared_ptr<T> GetDownloadInstance(const std::string& assetPath, float /*timeout*/, int priority) {
    const std::shared_ptr<AssetDownloader> known = Find(assetPath);
    auto downloader = known ? std::dynamic_pointer_cast<T>(known) : std::make_shared<T>();
    if (!downloader) throw Error("{0} is being downloaded as another kind of file", assetPath);
    Enqueue(assetPath, downloader, priority);
    return downloader;
  }

  /// Starts an aborted download at once, whatever the limit. Null when there is none of that path.
  std::shared_ptr<AssetDownloader> RecoverAbort(const std::string& assetPath);
  /// Lifts the running downloads, and those under "01/", above all that wait.
  void SortQueueHandle();
  int MaxDownLoaderCount() const;

  /// Admitted to run, in the order of admission.
  const std::vector<std::string>& CurDownloadingKeys() const { return m_CurDownloadingKeys; }
  /// Running or waiting.
  const std::vector<std::string>& DownloadingKeys() const { return m_DownloadingKeys; }
  const Downloaders& Downloading() const { return m_Downloading; }
  const Downloaders& Aborting() const { return m_Aborting; }
  /// A path's error stays until it is asked for again.
  const std::map<std::string, std::string>& AllError() const { return m_AllError; }
  /// The main addresses of the finished downloads.
  const std::vector<std::string>& alreadyDownlaod() const { return m_AlreadyDownlaod; }
  int secondByte() const { return m_SecondByte; }
  int64_t totalByteSize() const { return m_TotalByteSize; }
  int downloadTotalCount() const { return m_DownloadTotalCount; }

  /// Nothing is started, driven or retired while it is set.
  bool IsPause = false;

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  std::shared_ptr<AssetDownloader> Find(const std::string& key) const;
  void Enqueue(const std::string& key, const std::shared_ptr<AssetDownloader>& downloader, int priority);
  void Sort();
  void AdmitOne();
  void UpdateRunning();
  void RetireIfEnded(const std::string& key);
  void RecordOutcome(const std::string& key, const std::shared_ptr<AssetDownloader>& downloader);

  static inline Handle<AssetDownloadManager> m_Instance;

  std::vector<std::string> m_TempList;
  std::vector<std::string> m_CurDownloadingKeys;
  std::vector<std::string> m_DownloadingKeys;
  Downloaders m_Downloading;
  Downloaders m_Aborting;
  std::map<std::string, std::string> m_AllError;
  std::vector<std::string> m_AlreadyDownlaod;
  int m_SecondByte = 0;
  int64_t m_TotalByteSize = 0;
  int m_DownloadTotalCount = 0;
  bool m_SortFlag = false;
};

}  // namespace waystone
