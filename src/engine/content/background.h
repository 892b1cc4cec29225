#pragma once

#include <atomic>
#include <initializer_list>
#include <memory>
#include <span>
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

/// The jobs of an operation. Most have one, which lies inside the list: that costs no allocation.
class JobList {
 public:
  using Job = std::shared_ptr<BackgroundJob>;

  JobList() = default;
  JobList(std::initializer_list<Job> jobs) {
    for (const Job& job : jobs) push_back(job);
  }

  void push_back(Job job) {
    if (!m_More.empty()) {
      m_More.push_back(std::move(job));
    } else if (!m_One) {
      m_One = std::move(job);
    } else {
      m_More.reserve(2);
      m_More.push_back(std::move(m_One));
      m_More.push_back(std::move(job));
    }
  }
  void clear() {
    m_One = nullptr;
    m_More.clear();
  }

  std::span<const Job> all() const { return m_More.empty() ? std::span(&m_One, m_One ? 1 : 0) : m_More; }
  const Job* begin() const { return all().data(); }
  const Job* end() const { return all().data() + all().size(); }
  size_t size() const { return all().size(); }
  bool empty() const { return all().empty(); }
  const Job& front() const { return all().front(); }

 private:
  /// The only job, while there are no more.
  Job m_One;
  /// Every job, once there are two or more.
  std::vector<Job> m_More;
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

  JobList m_Jobs;
  std::string m_Error;

 private:
  friend class Background;
  /// What it throws is logged and becomes the error.
  virtual void Finish() = 0;
};

}  // namespace waystone
