#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace waystone {

/// An allocator for std::allocate_shared of objects that come and go in bursts on the main thread, as
/// load requests and their handles do. A freed block is kept for the next object of its type, newest
/// first, so that a stream of loads neither asks the heap again nor makes it sort and merge a burst of
/// freed blocks, and reuses the memory it touched last. At most c_MaxKept blocks of a type are kept;
/// they last until the process ends.
///
///     const auto request = std::allocate_shared<AssetRequest>(RecyclingAllocator<AssetRequest>());
///
/// Main thread only: every object it holds is made and let go of there.
template <class T>
class RecyclingAllocator {
 public:
  using value_type = T;

  static constexpr size_t c_MaxKept = 4096;

  RecyclingAllocator() = default;
  /// Implicit: allocate_shared turns it into the allocator of the block that holds the object too.
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) noexcept {}

  T* allocate(size_t count) {
    static_assert(sizeof(T) >= sizeof(Kept) && alignof(T) >= alignof(Kept));
    if (count != 1 || !s_Kept) return std::allocator<T>().allocate(count);
    --s_KeptCount;
    return static_cast<T*>(static_cast<void*>(std::exchange(s_Kept, s_Kept->next)));
  }

  void deallocate(T* block, size_t count) noexcept {
    if (count != 1 || s_KeptCount == c_MaxKept) return std::allocator<T>().deallocate(block, count);
    s_Kept = ::new (static_cast<void*>(block)) Kept{s_Kept};
    ++s_KeptCount;
  }

  friend bool operator==(const RecyclingAllocator& /*a*/, const RecyclingAllocator& /*b*/) { return true; }

 private:
  /// What a kept block holds: the one kept before it.
  struct Kept {
    Kept* next;
  };

  static inline Kept* s_Kept = nullptr;
  static inline size_t s_KeptCount = 0;
};

}  // namespace waystone
