#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace waystone {

/// An allocator for the objects a story avatar is rebuilt of at every graph build (its parts and
/// their map's nodes): a block given back is kept, up to `c_Kept` of each type, and handed to the next
/// object of that type, so that a rebuild takes the blocks the avatar it replaces gave back rather
/// than asking the heap. Every object is still a new one; only its memory is reused. Main thread only.
template <class T>
class RecycledBlocks {
 public:
  using value_type = T;
#if __has_feature(address_sanitizer)
  // Nothing is kept under the address sanitizer, so that a use after free is still caught.
  static constexpr size_t c_Kept = 0;
#else
  static constexpr size_t c_Kept = 64;
#endif

  RecycledBlocks() = default;
  template <class U>
  RecycledBlocks(const RecycledBlocks<U>& /*other*/) {}

  T* allocate(size_t count) {
    std::vector<void*>& kept = Kept();
    if (count != 1 || kept.empty()) return static_cast<T*>(Fresh(count));
    void* block = kept.back();
    kept.pop_back();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, size_t count) {
    std::vector<void*>& kept = Kept();
    if (count == 1 && kept.size() < c_Kept) return kept.push_back(block);
    Free(block, count);
  }

  template <class U>
  friend bool operator==(const RecycledBlocks& /*a*/, const RecycledBlocks<U>& /*b*/) {
    return true;
  }

 private:
  static constexpr bool c_OverAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  static void* Fresh(size_t count) {
    if constexpr (c_OverAligned) return ::operator new(count * sizeof(T), std::align_val_t{alignof(T)});
    return ::operator new(count * sizeof(T));
  }
  static void Free(void* block, size_t count) {
    if constexpr (c_OverAligned)
      return ::operator delete(block, count * sizeof(T), std::align_val_t{alignof(T)});
    ::operator delete(block, count * sizeof(T));
  }
  /// Sized once, so that keeping a block never allocates. Never destroyed, since an object may be
  /// given back as the process ends; what it holds stays reachable.
  static std::vector<void*>& Kept() {
    static std::vector<void*>* const kept = [] {
      auto* blocks = new std::vector<void*>();
      blocks->reserve(c_Kept);
      return blocks;
    }();
    return *kept;
  }
};

}  // namespace waystone
