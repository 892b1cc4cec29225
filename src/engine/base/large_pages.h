#pragma once

#include <cstddef>

namespace waystone {

/// Memory for what frames walk in bulk, on the system's large pages where it has them: the blocks
/// that transforms and entities live in, the rows of the bone palettes. The processor finds the pages
/// of a few megabytes in a few of its translation entries, where a walk over ordinary pages misses
/// one every four kilobytes, the more so on a busy machine or under a virtual one, where each miss
/// walks two tables.
///
///     void* block = LargePages::Take(64 * 448);
///     LargePages::Give(block, 64 * 448);
///
/// A room starts on a cache line. Rooms under c_SmallBytes come from the heap, as they would anyway;
/// rooms of more than half a large page have mappings of their own, which giving back returns to the
/// system; the others are cut from chunks of one large page, and a room given back is kept for the
/// next room of its size, for the life of the process. A system without large pages gives ordinary
/// ones; nothing else changes. Under the address sanitizer every room comes from operator new, so
/// that it is checked as any other. Thread-safe.
class LargePages {
 public:
  static constexpr size_t c_PageBytes = size_t{2} << 20;
  static constexpr size_t c_SmallBytes = 4096;

  /// Room for `bytes`, not zeroed. Throws std::bad_alloc when the system has no more.
  static void* Take(size_t bytes);
  /// A room that Take gave for `bytes`.
  static void Give(void* room, size_t bytes) noexcept;
};

}  // namespace waystone
