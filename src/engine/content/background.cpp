#include "engine/content/background.h"

#include <algorithm>
#include <span>

#include "engine/base/threads.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone {

/// Sends jobs to the workers and finishes the operations whose jobs are done.
class Background {
 public:
  static Background& Get() {
    static Background background;
    return background;
  }

  void Add(std::shared_ptr<BackgroundJob> job) { m_Unsent.push_back(std::move(job)); }
  void Add(std::shared_ptr<ContentOperation> operation) { m_Operations.push_back(std::move(operation)); }

 private:
  static constexpr size_t c_MaxWorkersPerBatch = 3;
  static constexpr size_t c_RunsPerBatch = 16;

  struct Batch {
    std::vector<std::shared_ptr<BackgroundJob>> jobs;
    std::atomic<size_t> next = 0;
  };

  Background() {
    Frame::On(Phase::Completions).Add([this] { FinishDue(); });
    Frame::On(Phase::LateUpdate).Add([this] { Send(); });  // they work while the frame is drawn
    Frame::onStopping().Add([this] {
      m_Unsent.clear();
      m_Operations.clear();
    });
  }

  static void RunJob(BackgroundJob& job) {
    try {
      job.Run();
    } catch (const std::exception& exception) {
      job.m_Error = exception.what();
    }
    job.m_Done = 1;
    job.m_Done.notify_one();
  }

  // Neighbours mostly read one archive, so a worker takes a run of them: that spares waiting for its lock.
  static void Work(Batch& batch) {
    const size_t count = batch.jobs.size();
    const size_t run = count / c_RunsPerBatch + 1;
    for (size_t first = batch.next.fetch_add(run); first < count; first = batch.next.fetch_add(run)) {
      for (auto& job : std::span(batch.jobs).subspan(first, std::min(run, count - first))) {
        RunJob(*std::exchange(job, nullptr));
      }
    }
  }

  void Send() {
    if (m_Unsent.empty()) return;
    const size_t workers = std::min(m_Unsent.size(), c_MaxWorkersPerBatch);
    const size_t sent = m_Unsent.size();
    const auto batch = std::make_shared<Batch>(std::exchange(m_Unsent, {}));
    // The next frame most likely sends as many: room for them spares growing one job at a time.
    m_Unsent.reserve(sent);
    for (size_t i = 0; i < workers; ++i) ThreadPool::Run([batch] { Work(*batch); });
  }

  /// Newest first: the older ones are then done, and the thread sleeps only once.
  void WaitForJobs() const {
    for (auto operation = m_Operations.rbegin(); operation != m_Operations.rend(); ++operation) {
      for (const auto& job : (*operation)->m_Jobs) job->m_Done.wait(0);
    }
  }

  void FinishDue() {
    if (m_Operations.empty()) return;
    Send();
    if (Time::isStepped()) WaitForJobs();
    // Both lists keep their room, so that a steady stream of loads allocates nothing here. The walk
    // is over a list of its own, as a finished operation may start others.
    std::vector<std::shared_ptr<ContentOperation>> finishing = std::exchange(m_Finishing, {});
    finishing.swap(m_Operations);
    for (auto& operation : finishing) {
      if (std::ranges::all_of(operation->m_Jobs, &BackgroundJob::isDone)) {
        Finish(*operation);
      } else {
        m_Operations.push_back(std::move(operation));
      }
    }
    finishing.clear();
    m_Finishing = std::move(finishing);
  }

  static void Finish(ContentOperation& operation) {
    try {
      operation.Finish();
    } catch (const std::exception& exception) {
      operation.m_Error = exception.what();
      Log::Error(operation.m_Error);
    }
    operation.m_Jobs.clear();
    operation.Complete();
  }

  std::vector<std::shared_ptr<BackgroundJob>> m_Unsent;
  std::vector<std::shared_ptr<ContentOperation>> m_Operations;
  /// The room of the list that FinishDue walks.
  std::vector<std::shared_ptr<ContentOperation>> m_Finishing;
};

void BackgroundJob::Start(std::shared_ptr<BackgroundJob> job) { Background::Get().Add(std::move(job)); }

void ContentOperation::Start(std::shared_ptr<ContentOperation> operation) {
  Background::Get().Add(std::move(operation));
}

// Finishing counts as one more job.
float ContentOperation::progress() const {
  if (isDone()) return 1;
  return static_cast<float>(std::ranges::count_if(m_Jobs, &BackgroundJob::isDone)) /
         static_cast<float>(m_Jobs.size() + 1);
}

}  // namespace waystone
