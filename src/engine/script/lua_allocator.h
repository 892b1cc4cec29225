#pragma once

#include <array>
#include <cstddef>

// Private to this folder.
namespace waystone::lua {

/// Where one Lua state's memory comes from. Blocks of up to c_LargestPooled bytes, which are most of
/// a state's strings, tables, closures and upvalues, are cut from slabs of its own: the collector then
/// walks them close together rather than spread among the host's objects, and a freed block is the
/// next one given out of its size. Larger blocks come from the C library. Slabs are kept until the
/// allocator goes, after its state. Used by one thread at a time, as its state is.
class LuaAllocator {
 public:
  static constexpr size_t c_Granule = 16;
  static constexpr size_t c_LargestPooled = 256;
  static constexpr size_t c_SlabSize = 64 * 1024;

  LuaAllocator() = default;
  LuaAllocator(const LuaAllocator&) = delete;
  LuaAllocator& operator=(const LuaAllocator&) = delete;
  ~LuaAllocator();

  /// Lua's allocation function, with the allocator as its user data: frees when `newSize` is 0,
  /// else gives a block of `newSize` bytes that begins with the old block's contents.
  static void* Allocate(void* allocator, void* block, size_t size, size_t newSize);

 private:
  static constexpr size_t c_Classes = c_LargestPooled / c_Granule;
  /// Where a slab keeps its link: one granule, so that blocks stay aligned as the C library's are.
  static constexpr size_t c_SlabHead = c_Granule;

  static bool Pooled(size_t size) { return size <= c_LargestPooled; }
  /// Sizes 1 to 16 are class 0, 17 to 32 class 1, and so on.
  static size_t ClassOf(size_t size) { return (size - 1) / c_Granule; }

  void* Resize(void* block, size_t size, size_t newSize);
  /// Null when no slab can be had.
  void* Take(size_t sizeClass);
  void Free(void* block, size_t size);

  /// Each class's freed blocks, linked through their first bytes.
  std::array<void*, c_Classes> m_Free{};
  /// The unused end of the newest slab.
  char* m_Next = nullptr;
  char* m_End = nullptr;
  /// The newest slab, whose first bytes link it to the one before.
  void* m_Slabs = nullptr;
};

}  // namespace waystone::lua
