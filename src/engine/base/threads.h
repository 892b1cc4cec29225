#pragma once

#include <functional>

namespace waystone {

/// The thread that started the process: it owns every object, the frame and the Lua state.
class MainThread {
 public:
  static bool IsCurrent();

  /// Queues `task` for the start of the next frame, after input. Any thread may post.
  static void Post(std::function<void()> task);
  /// Runs what was posted before this call, each task guarded. The frame calls it.
  static void RunPosted();
  /// Forgets what was posted. For the end of the run.
  static void DropPosted();
};

/// Worker threads for reading, decoding and blocking calls. It grows with the work, so a task that
/// blocks holds up no other. A task must not touch objects, handles or callbacks, not even to copy
/// or drop one: it works on plain data and hands that back with MainThread::Post.
class ThreadPool {
 public:
  /// An exception that leaves `task` is logged. Every task given is run, also one still queued when
  /// Join stops the threads: a caller may hand a task something that only the task lets go of.
  static void Run(std::function<void()> task);
  /// Runs `work(0)` to `work(count - 1)` side by side, one of them on the calling thread, and returns
  /// once all have. For work that is split into parts; `work` must not throw.
  static void RunEach(int count, const std::function<void(int)>& work);
  /// Waits for every task, then ends the threads. Later tasks start new ones.
  static void Join();
};

}  // namespace waystone
