#include "assets/download/asset_downloader.h"

#include "assets/download/asset_download_manager.h"

namespace waystone {

bool AssetDownloader::IsDone() {
  return m_State == State::Done || m_State == State::Error || m_State == State::ErrorMd5;
}

void AssetDownloader::Update() {
  if (IsLoading()) {
    DoLoadingUpdate();
  } else if (!IsPause() && !IsAbort()) {
    Start();
  }
}

void AssetDownloader::Start() {
  if (IsLoading()) {
    if (AssetDownloadManager::LogEnabled)
      Log::Warning(Format("AssetDownloader::Start  Loading == true {0}", m_WebUrl));
    return;
  }
  m_State = State::Processing;
  m_Error.clear();
  InitResetWebRequest();
}

void AssetDownloader::Pause() { Interrupt(State::Pause, "Pause"); }
void AssetDownloader::Abort() { Interrupt(State::Abort, "Abort"); }

void AssetDownloader::Interrupt(State state, std::string_view operation) {
  if (IsLoading()) {
    m_State = state;
    secondByte = 0;
    StopTransfer();
  } else if (AssetDownloadManager::LogEnabled) {
    Log::Warning(Format("AssetFileThreadDownloader::{0}  Loading == false {1}", operation, m_WebUrl));
  }
}

void AssetDownloader::Dispose() {
  // Or it would hold its place among the running downloads for ever.
  if (IsLoading()) m_State = State::Abort;
  StopTransfer();
  onComplete.Clear();
  onProgress.Clear();
}

}  // namespace waystone
