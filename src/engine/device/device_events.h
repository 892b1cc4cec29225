#pragma once

#include <cstdint>
#include <optional>

#include "engine/reflect/callback.h"

namespace waystone {

/// What the system says of the machine's state: memory running low, and the memory in use. Focus
/// changes go through `Frame::SetFocused`, orientation through the screen's size. Main thread only.
struct DeviceEvents {
  /// The system asks the game to give memory back. Tests fire it with `ReportLowMemory`.
  static Event<>& onLowMemory();
  static void ReportLowMemory() { onLowMemory().InvokeGuarded(); }
};

/// Bytes of memory, as the allocator and the system count them.
struct MemoryFigures {
  /// Handed out by the allocator and not yet given back.
  int64_t allocated = 0;
  /// Taken from the system by the allocator, in use or not.
  int64_t reserved = 0;
  /// Of `reserved`, what holds nothing now.
  int64_t unusedReserved = 0;
  /// The process's resident memory.
  int64_t resident = 0;

  /// Now, unless tests have set figures to report.
  static MemoryFigures Current();
  static void Override(std::optional<MemoryFigures> figures);
};

}  // namespace waystone
