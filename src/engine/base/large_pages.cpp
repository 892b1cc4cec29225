#include "engine/base/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "engine/base/prefetch.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WAYSTONE_HEAP_ONLY 1
#endif
#endif
#if !defined(MADV_HUGEPAGE)
#define WAYSTONE_HEAP_ONLY 1
#endif

namespace waystone {
namespace {

constexpr std::align_val_t c_RoomAlignment{c_CacheLineBytes};

#ifndef WAYSTONE_HEAP_ONLY
constexpr size_t c_OwnMappingBytes = LargePages::c_PageBytes / 2;

constexpr size_t RoundUp(size_t bytes, size_t to) { return (bytes + to - 1) / to * to; }

/// `bytes`, a whole number of large pages, mapped on a large page's boundary so that the system can
/// back every one of them with a large page.
std::byte* Map(size_t bytes) {
  const size_t spare = LargePages::c_PageBytes;
  void* const any = mmap(nullptr, bytes + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (any == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(any);
  const uintptr_t aligned = RoundUp(start, spare);
  if (aligned > start) munmap(any, aligned - start);
  if (const size_t after = start + spare - aligned; after > 0)
    munmap(reinterpret_cast<void*>(aligned + bytes), after);
  // Only a hint: without large pages the mapping has ordinary ones.
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<std::byte*>(aligned);
}

/// The chunks that rooms of up to half a page are cut from, and the rooms given back, by size.
class Chunks {
 public:
  static Chunks& Instance() {
    // Never destroyed: rooms may be given back after every static is gone.
    static auto* const chunks = new Chunks;
    return *chunks;
  }

  void* Take(size_t bytes) {
    const std::lock_guard lock(m_Mutex);
    if (auto kept = m_Kept.find(bytes); kept != m_Kept.end() && !kept->second.empty()) {
      void* const room = kept->second.back();
      kept->second.pop_back();
      return room;
    }
    // What is left of a chunk too small for the room stays unused.
    if (bytes > m_Left) m_Next = Map(LargePages::c_PageBytes), m_Left = LargePages::c_PageBytes;
    std::byte* const room = m_Next;
    m_Next += bytes;
    m_Left -= bytes;
    return room;
  }

  void Give(void* room, size_t bytes) {
    const std::lock_guard lock(m_Mutex);
    m_Kept[bytes].push_back(room);
  }

 private:
  std::mutex m_Mutex;
  std::byte* m_Next = nullptr;
  size_t m_Left = 0;
  std::unordered_map<size_t, std::vector<void*>> m_Kept;
};
#endif

}  // namespace

void* LargePages::Take(size_t bytes) {
#ifdef WAYSTONE_HEAP_ONLY
  return ::operator new(bytes, c_RoomAlignment);
#else
  if (bytes < c_SmallBytes) return ::operator new(bytes, c_RoomAlignment);
  bytes = RoundUp(bytes, c_CacheLineBytes);
  if (bytes > c_OwnMappingBytes) return Map(RoundUp(bytes, c_PageBytes));
  return Chunks::Instance().Take(bytes);
#endif
}

void LargePages::Give(void* room, size_t bytes) noexcept {
  if (!room) return;
#ifdef WAYSTONE_HEAP_ONLY
  (void)bytes;
  ::operator delete(room, c_RoomAlignment);
#else
  if (bytes < c_SmallBytes) return ::operator delete(room, c_RoomAlignment);
  bytes = RoundUp(bytes, c_CacheLineBytes);
  if (bytes > c_OwnMappingBytes) {
    munmap(room, RoundUp(bytes, c_PageBytes));
    return;
  }
  try {
    Chunks::Instance().Give(room, bytes);
  } catch (...) {
    // No room to note it in: the room stays unused.
  }
#endif
}

}  // namespace waystone
