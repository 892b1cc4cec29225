/*
 * Checks how many 64-byte cache lines a span of memory touches, and that prefetching takes odd
 * addresses, null and a length of 0 without changing the data.
 */
#include "engine/base/prefetch.h"

#include <gtest/gtest.h>

namespace waystone {
namespace {

TEST(Prefetch, ASpanCountsEveryLineItTouchesAlsoWhenItStartsOrEndsMidLine) {
  struct Case {
    uintptr_t address;
    size_t bytes;
    size_t lines;
  };
  // For example, 8 bytes from 0x103c end at 0x1043, so they touch the lines at 0x1000 and 0x1040.
  for (const Case& row : {Case{0x1000, 0, 0}, Case{0x1003, 0, 0}, Case{0x1000, 1, 1}, Case{0x1000, 64, 1},
                          Case{0x1000, 65, 2}, Case{0x103c, 8, 2}, Case{0x103f, 1, 1}, Case{0x103f, 2, 2},
                          Case{0x1020, 64, 2}, Case{0x1020, 160, 3}, Case{0x1010, 176, 3}, Case{0, 0, 0}}) {
    EXPECT_EQ(CacheLinesSpanned(row.address, row.bytes), row.lines)
        << std::hex << row.address << " " << row.bytes;
  }
}

TEST(Prefetch, AcceptsAnyAddressAsAHint) {
  alignas(64) char bytes[256] = {};
  PrefetchBytes(bytes + 60, 100);
  PrefetchBytes(nullptr, 64);
  PrefetchBytes(bytes, 0);
  EXPECT_EQ(bytes[0], 0);
}

}  // namespace
}  // namespace waystone
