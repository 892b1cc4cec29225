#include "engine/script/lua_allocator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace waystone::lua {
namespace {

// Under the address sanitizer every block comes from the C library, so that it sees each one.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool c_Pooling = false;
#else
constexpr bool c_Pooling = true;
#endif
#elif defined(__SANITIZE_ADDRESS__)
constexpr bool c_Pooling = false;
#else
constexpr bool c_Pooling = true;
#endif

}  // namespace

LuaAllocator::~LuaAllocator() {
  while (void* slab = m_Slabs) {
    std::memcpy(&m_Slabs, slab, sizeof m_Slabs);
    std::free(slab);
  }
}

void* LuaAllocator::Allocate(void* allocator, void* block, size_t size, size_t newSize) {
  auto& self = *static_cast<LuaAllocator*>(allocator);
  // For a new block Lua passes the type of its object in place of a size.
  if (!block) size = 0;
  if (newSize == 0) {
    self.Free(block, size);
    return nullptr;
  }
  return self.Resize(block, size, newSize);
}

void* LuaAllocator::Resize(void* block, size_t size, size_t newSize) {
  if (!c_Pooling || (block && !Pooled(size) && !Pooled(newSize))) return std::realloc(block, newSize);
  if (block && Pooled(size) && Pooled(newSize) && ClassOf(size) == ClassOf(newSize)) return block;
  void* moved = Pooled(newSize) ? Take(ClassOf(newSize)) : std::malloc(newSize);
  if (!moved) {
    // Lua counts on a block that shrinks: a pooled one is big enough where it is, and is later
    // freed into the smaller class, which it fits. A large one has no way into the pool, and Lua
    // reports the failure as a memory error.
    return block && newSize <= size && Pooled(size) ? block : nullptr;
  }
  if (block) {
    std::memcpy(moved, block, std::min(size, newSize));
    Free(block, size);
  }
  return moved;
}

void* LuaAllocator::Take(size_t sizeClass) {
  if (void* block = m_Free[sizeClass]) {
    std::memcpy(&m_Free[sizeClass], block, sizeof(void*));
    return block;
  }
  const size_t width = (sizeClass + 1) * c_Granule;
  if (static_cast<size_t>(m_End - m_Next) < width) {
    auto* slab = static_cast<char*>(std::malloc(c_SlabSize));
    if (!slab) return nullptr;
    std::memcpy(slab, &m_Slabs, sizeof m_Slabs);
    m_Slabs = slab;
    m_Next = slab + c_SlabHead;
    m_End = slab + c_SlabSize;
  }
  return std::exchange(m_Next, m_Next + width);
}

void LuaAllocator::Free(void* block, size_t size) {
  if (!block) return;
  if (!c_Pooling || !Pooled(size)) return std::free(block);
  std::memcpy(block, &m_Free[ClassOf(size)], sizeof(void*));
  m_Free[ClassOf(size)] = block;
}

}  // namespace waystone::lua
