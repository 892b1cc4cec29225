#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/routine.h"

namespace waystone {

/// A piece of reading or decoding for a worker thread. It holds only plain data.
class BackgroundJob {
 public:
  virtual ~BackgroundJob() = default;

  /// Jobs leave for the workers in one batch a frame, so that a small one costs no thread's wake-up.
  static void Start(std::shared_ptr<BackgroundJob> job);

  bool isDone() const { return m_Done != 0; }
  /// Once it is done: what Run threw, or nothing.
  const std::string& error() const { return m_Error; }

 private:
  friend class Background;
  virtual void Run() = 0;

  std::string m_Error;
  // A word, not a bool: a wait on it then sleeps on its own address, and so wakes only when this
  // job is done, rather than whenever any job that shares its slot in the table of waiters is.
  std::atomic<int> m_Done = 0;
};

/// An operation that waits for its jobs and then finishes at the start of a frame. Under a stepped
/// clock that is always the next frame, so that a run can be repeated exactly. Main thread only.
class ContentOperation : public AsyncOperation {
 public:
  float progress() const final;
  /// Why it failed; empty when it did not.
  const std::string& error() const { return m_Error; }

 protected:
  static void Start(std::shared_ptr<ContentOperation> operation);

  std::vector<std::shared_ptr<BackgroundJob>> m_Jobs;
  std::string m_Error;

 private:
  friend class Background;
  /// What it throws is logged and becomes the error.
  virtual void Finish() = 0;
};

}  // namespace waystone
