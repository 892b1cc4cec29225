#include "tests/support/heap.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WAYSTONE_HEAP_SANITIZED 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace waystone::test {

// A sanitizer keeps a heap of its own, which the C library's figures do not see.
size_t HeapInUse() {
#ifdef WAYSTONE_HEAP_SANITIZED
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace waystone::test
