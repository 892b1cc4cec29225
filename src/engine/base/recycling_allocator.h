#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace waystone {

/// An allocator for objects that come and go in bursts on the main thread: the blocks of
/// std::allocate_shared and the nodes of a map, as load requests and their handles, or the parts a
/// story avatar is rebuilt of, are. A block of one object given back is kept for the next object of
/// its type, newest first, so that a stream of them neither asks the heap again nor makes it sort and
/// merge a burst of freed blocks, and reuses the memory it touched last. Every object is still a new
/// one; only its memory is reused. At most `MaxKept` blocks of a type and limit are kept; they last
/// until the process ends, and keeping one never allocates. Arrays go straight to the heap.
///
///     const auto request = std::allocate_shared<AssetRequest>(RecyclingAllocator<AssetRequest>());
///     std::map<int, Part, std::less<int>, RecyclingAllocator<std::pair<const int, Part>, 64>> parts;
///
/// Under the address sanitizer nothing is kept: every block comes from operator new and goes back to
/// operator delete, so that a use after free is still caught.
///
/// Main thread only: every object it holds is made and let go of there.
template <class T, size_t MaxKept = 4096>
class RecyclingAllocator {
 public:
  using value_type = T;

  /// Spelled out, since the limit is no type: the blocks that a container or allocate_shared makes
  /// of it keep the caller's limit.
  template <class U>
  struct rebind {
    using other = RecyclingAllocator<U, MaxKept>;
  };

#if __has_feature(address_sanitizer)
  static constexpr size_t c_MaxKept = 0;
#else
  static constexpr size_t c_MaxKept = MaxKept;
#endif

  RecyclingAllocator() = default;
  /// Implicit: allocate_shared and containers turn it into the allocator of the blocks they hold.
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U, MaxKept>& /*other*/) noexcept {}

  T* allocate(size_t count) {
    static_assert(sizeof(T) >= sizeof(Kept) && alignof(T) >= alignof(Kept),
                  "a kept block must hold the link to the next one");
    if (count != 1 || !s_Kept) return static_cast<T*>(Fresh(count));
    --s_KeptCount;
    return static_cast<T*>(static_cast<void*>(std::exchange(s_Kept, s_Kept->next)));
  }

  void deallocate(T* block, size_t count) noexcept {
    if (count != 1 || s_KeptCount == c_MaxKept) return Free(block, count);
    s_Kept = ::new (static_cast<void*>(block)) Kept{s_Kept};
    ++s_KeptCount;
  }

  template <class U>
  friend bool operator==(const RecyclingAllocator& /*a*/,
                         const RecyclingAllocator<U, MaxKept>& /*b*/) noexcept {
    return true;
  }

 private:
  /// What a kept block holds: the one kept before it.
  struct Kept {
    Kept* next;
  };

  static constexpr bool c_OverAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  static void* Fresh(size_t count) {
    if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    if constexpr (c_OverAligned) return ::operator new(count * sizeof(T), std::align_val_t{alignof(T)});
    return ::operator new(count * sizeof(T));
  }

  static void Free(void* block, size_t count) noexcept {
    if constexpr (c_OverAligned)
      return ::operator delete(block, count * sizeof(T), std::align_val_t{alignof(T)});
    ::operator delete(block, count * sizeof(T));
  }

  static inline Kept* s_Kept = nullptr;
  static inline size_t s_KeptCount = 0;
};

}  // namespace waystone
