#pragma once

#include <memory>
#include <string>

#include "assets/loading/asset_loader.h"

namespace waystone {

/// The handle of one file's download, which AssetDownloadManager starts, drives and retires.
/// It stays readable after that. Main thread only.
///
/// Everyone who asks for a path shares its downloader, and a download queue that pauses aborts it.
/// An aborted one is neither done nor failed: whoever still needs the file asks the factory again.
class AssetDownloader : public AssetLoader {
 public:
  enum class State { None, Processing, Error, ErrorMd5, Pause, Abort, Done, ReStart };

  /// The main address, without query.
  const std::string& WebUrl() const { return m_WebUrl; }
  std::string Error() const final { return m_Error; }
  /// Among waiting downloads the higher goes first.
  int Priority() const { return m_Priority; }
  void set_Priority(int priority) { m_Priority = priority; }

  State state() const { return m_State; }
  bool IsLoading() const { return m_State == State::Processing; }
  bool IsPause() const { return m_State == State::Pause; }
  bool IsAbort() const { return m_State == State::Abort; }
  bool IsDone() final;
  virtual int totalByteSize() const { return 0; }

  /// Unless it is running, paused or aborted, this starts it, also when it is done.
  void Update() final;
  /// Always from the first byte, with new retry budgets.
  void Start();
  void Pause();
  void Abort();
  void Dispose() final;

  /// After each of its updates.
  Event<> onProgress;
  /// Once, when it is retired: finished, failed or aborted.
  Event<> onComplete;
  int secondByte = 0;
  int bytesReceived = 0;

 protected:
  virtual void InitResetWebRequest() = 0;
  virtual void DoLoadingUpdate() = 0;
  virtual void StopTransfer() = 0;

  std::string m_WebUrl;
  std::string m_WebUrl2;
  std::string m_Error;
  /// Only kept: what ends a stalled transfer is the file client's own limit.
  float m_Timeout = 0;
  int m_Priority = 0;
  State m_State = State::None;

 private:
  friend class AssetDownloadManager;

  void Interrupt(State state, std::string_view operation);
};

}  // namespace waystone
