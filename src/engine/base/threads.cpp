#include "engine/base/threads.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"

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
    {
      const std::lock_guard lock(m_Mutex);
      m_Tasks.push_back(std::move(task));
      if (m_Tasks.size() > m_Idle && m_Threads.size() < c_MaxThreads)
        m_Threads.emplace_back([this] { Work(); });
    }
    // Outside the lock, so that the thread it wakes does not at once wait for the lock.
    m_Wake.notify_one();
  }

  void Join() {
    std::unique_lock lock(m_Mutex);
    m_Stopping = true;
    m_Wake.notify_all();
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

  Task Take() {
    std::unique_lock lock(m_Mutex);
    ++m_Idle;
    m_Wake.wait(lock, [this] { return m_Stopping || !m_Tasks.empty(); });
    --m_Idle;
    if (m_Tasks.empty()) return nullptr;
    Task task = std::move(m_Tasks.front());
    m_Tasks.pop_front();
    return task;
  }

  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<Task> m_Tasks;
  std::vector<std::thread> m_Threads;
  size_t m_Idle = 0;
  bool m_Stopping = false;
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
  std::latch done(count - 1);
  for (int part = 1; part < count; ++part) {
    Pool().Run([&work, &done, part] {
      work(part);
      done.count_down();
    });
  }
  work(0);
  done.wait();
}

}  // namespace waystone
