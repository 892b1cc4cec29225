#include "engine/base/threads.h"

#include <unistd.h>

#include <climits>
#include <latch>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/wake_word.h"

namespace waystone {
namespace {

using Task = std::function<void()>;

class Mailbox {
 public:
  void Put(Task task) {
    const std::lock_guard lock(m_Mutex);
    m_Tasks.push_back(std::move(task));
  }

  std::vector<Task> TakeAll() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Tasks, {});
  }

 private:
  std::mutex m_Mutex;
  std::vector<Task> m_Tasks;
};

class Workers {
 public:
  ~Workers() { Join(); }

  void Run(Task task) {
    bool anyIdle = false;
    {
      const std::lock_guard lock(m_Mutex);
      m_Tasks.push_back(std::move(task));
      if (Waiting() > m_Idle && m_Threads.size() < c_MaxThreads) m_Threads.emplace_back([this] { Work(); });
      anyIdle = m_Idle > 0;
    }
    // Outside the lock, so that the thread it wakes does not at once wait for the lock.
    if (anyIdle) m_Wake.Wake(1);
  }

  void Join() {
    std::unique_lock lock(m_Mutex);
    m_Stopping = true;
    m_Wake.Wake(INT_MAX);
    while (!m_Threads.empty()) {
      std::vector<std::thread> threads = std::exchange(m_Threads, {});
      lock.unlock();
      for (std::thread& thread : threads) thread.join();
      lock.lock();
    }
    m_Stopping = false;
  }

 private:
  static constexpr size_t c_MaxThreads = 32;

  void Work() {
    while (const Task task = Take()) {
      try {
        task();
      } catch (const std::exception& exception) {
        Log::Error(exception.what());
      }
    }
  }

  // The word is read under the lock that Run queues under, and Run changes it after, so a task
  // queued after the look at the queue always ends the wait.
  Task Take() {
    std::unique_lock lock(m_Mutex);
    while (Waiting() == 0 && !m_Stopping) {
      const uint32_t seen = m_Wake.Read();
      ++m_Idle;
      lock.unlock();
      m_Wake.Wait(seen);
      lock.lock();
      --m_Idle;
    }
    if (Waiting() == 0) return nullptr;
    Task task = std::move(m_Tasks[m_First++]);
    if (m_First == m_Tasks.size()) {
      m_Tasks.clear();
      m_First = 0;
    } else if (m_First >= c_KeepTaken && m_First * 2 >= m_Tasks.size()) {
      m_Tasks.erase(m_Tasks.begin(), m_Tasks.begin() + static_cast<ptrdiff_t>(m_First));
      m_First = 0;
    }
    return task;
  }

  size_t Waiting() const { return m_Tasks.size() - m_First; }

  /// Taken tasks are dropped from the queue's front once there are so many and they are half of it,
  /// so that a queue that never runs dry still does not grow without end.
  static constexpr size_t c_KeepTaken = 64;

  std::mutex m_Mutex;
  /// Workers sleep on it rather than on a condition variable, whose wake takes the mutex back in a
  /// form that makes a system call at its next unlock: one more a task on the path that starts one.
  WakeWord m_Wake;
  /// The tasks from `m_First` on are waiting. Kept, not freed, when it runs dry: a steady stream of
  /// tasks allocates nothing for the queue.
  std::vector<Task> m_Tasks;
  size_t m_First = 0;
  std::vector<std::thread> m_Threads;
  size_t m_Idle = 0;
  bool m_Stopping = false;
};

/// What the parts of one RunEach share. It lives on the caller's stack, so that each part's task
/// holds only its address and its index and fits in a task without an allocation.
struct Parts {
  const std::function<void(int)>& work;
  std::latch done;

  void Run(int part) {
    work(part);
    done.count_down();
  }
};

// Never destroyed: a worker may post until the pool has joined it.
Mailbox& Posted() {
  static auto* mailbox = new Mailbox;
  return *mailbox;
}

Workers& Pool() {
  static Workers workers;
  return workers;
}

}  // namespace

bool MainThread::IsCurrent() {
  // Constant-initialised, so that it lies in the initialised thread data: the linker we use can start
  // the read-only-after-relocation range on an unmapped page when only zeroed thread data precedes it.
  static thread_local int isMain = -1;
  if (isMain < 0) isMain = gettid() == getpid() ? 1 : 0;
  return isMain == 1;
}

void MainThread::Post(std::function<void()> task) { Posted().Put(std::move(task)); }

void MainThread::RunPosted() {
  for (const Task& task : Posted().TakeAll()) Guarded(task);
}

void MainThread::DropPosted() { Posted().TakeAll(); }

void ThreadPool::Run(std::function<void()> task) { Pool().Run(std::move(task)); }
void ThreadPool::Join() { Pool().Join(); }

void ThreadPool::RunEach(int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  Parts parts{work, std::latch(count - 1)};
  for (int part = 1; part < count; ++part) Pool().Run([&parts, part] { parts.Run(part); });
  work(0);
  parts.done.wait();
}

}  // namespace waystone
