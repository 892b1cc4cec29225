#pragma once

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace waystone {

/// A word that threads sleep on until another thread changes it, straight on the kernel's futex. A
/// condition variable takes its mutex back on waking in a form whose next unlock always makes a
/// system call; this makes none but the wait and the wake. Any thread may use it.
///
///     const uint32_t seen = word.Read();
///     if (!ready) word.Wait(seen);  // returns at once if a Wake came after the Read
///     ...
///     ready = true;
///     word.Wake(1);
///
/// The waiter reads the word before it looks at what it waits for, and the waker changes that before
/// it wakes: so a wake between the look and the sleep is never lost.
class WakeWord {
 public:
  uint32_t Read() const { return m_Word.load(); }
  /// Sleeps until a Wake, or returns at once when the word no longer holds `seen`. It may also return
  /// early, with nothing changed: the caller looks again.
  void Wait(uint32_t seen) { syscall(SYS_futex, &m_Word, FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0); }
  /// Changes the word and wakes up to `threads` of those that sleep on it.
  void Wake(int threads) {
    m_Word.fetch_add(1);
    syscall(SYS_futex, &m_Word, FUTEX_WAKE_PRIVATE, threads, nullptr, nullptr, 0);
  }

 private:
  std::atomic<uint32_t> m_Word = 0;
};

}  // namespace waystone
