/*
 * Holds the low-memory event and gathers memory figures from glibc's allocator and from /proc,
 * unless an override is set.
 */
#include "engine/device/device_events.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace waystone {

Event<>& DeviceEvents::onLowMemory() {
  static Event<> event;
  return event;
}

namespace {

std::optional<MemoryFigures>& Overridden() {
  static std::optional<MemoryFigures> figures;
  return figures;
}

}  // namespace

void MemoryFigures::Override(std::optional<MemoryFigures> figures) { Overridden() = figures; }

MemoryFigures MemoryFigures::Current() {
  if (Overridden()) return *Overridden();
  MemoryFigures figures;
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  // Blocks mapped on their own (hblkhd) lie outside the arena, so both sums add them: an arena of
  // 10 MB with 3 free, and 4 mapped, gives 11 allocated, 14 reserved and 3 unused.
  figures.allocated = static_cast<int64_t>(info.uordblks + info.hblkhd);
  figures.reserved = static_cast<int64_t>(info.arena + info.hblkhd);
  figures.unusedReserved = static_cast<int64_t>(info.fordblks);
#endif
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0;
  int64_t residentPages = 0;
  // statm counts pages; a failed read leaves 0.
  if (statm >> pages >> residentPages) figures.resident = residentPages * sysconf(_SC_PAGESIZE);
  return figures;
}

}  // namespace waystone
