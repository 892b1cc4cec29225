/*
 * Checks the rooms that LargePages hands out: their alignment, that they do not overlap, whether
 * the kernel was asked for large pages, and that a returned room is used again. The helpers read
 * what Linux reports about its settings and about this process's mappings. Where the system or a
 * sanitizer makes the answer meaningless, the tests skip.
 */
#include "engine/base/large_pages.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace waystone {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool c_Sanitized = true;
#else
constexpr bool c_Sanitized = false;
#endif

uintptr_t AddressOf(const void* room) { return reinterpret_cast<uintptr_t>(room); }

/// Whether the system takes the hint for mappings that ask for large pages.
bool SystemAdvisesLargePages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  // The setting lists every choice and brackets the one in force, as in "always [madvise] never".
  // A file that cannot be read counts as no.
  return std::getline(setting, line) && line.find("[never]") == std::string::npos;
}

/// Whether the mapping that holds `address` asks for large pages, by the system's list of this
/// process's mappings; nothing when no mapping there holds it, as under an emulator.
std::optional<bool> AsksForLargePages(const void* address) {
  const uintptr_t at = AddressOf(address);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    uintptr_t begin = 0, end = 0;
    char dash = 0;
    // A mapping starts with a line such as "7f00-7f80 rw-p", followed by lines that describe it.
    // Those fail this parse, and `inside` keeps its value until the next range.
    if (std::istringstream range(line); range >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = at >= begin && at < end;
    } else if (inside && line.starts_with("VmFlags:")) {
      // The kernel lists "hg" among the flags of a mapping that was advised to use large pages.
      return line.find(" hg") != std::string::npos;
    }
  }
  return std::nullopt;
}

TEST(LargePages, RoomsOfEverySizeStartOnACacheLineAndHoldWhatIsWritten) {
  // The sizes lie on both sides of c_SmallBytes and of half a page, where an off-by-one in
  // choosing how to serve a room would show.
  for (const size_t bytes :
       {size_t{1}, size_t{100}, LargePages::c_SmallBytes - 1, LargePages::c_SmallBytes, size_t{30'000},
        LargePages::c_PageBytes / 2, LargePages::c_PageBytes / 2 + 1, size_t{3} << 20}) {
    SCOPED_TRACE(bytes);
    std::vector<void*> rooms;
    for (int i = 0; i < 3; ++i) {
      void* const room = LargePages::Take(bytes);
      EXPECT_EQ(AddressOf(room) % 64, 0u);
      // Each of the three rooms gets its own byte, 0x5a to 0x5c. If two overlapped, the later fill
      // could show at an end of the earlier room.
      std::memset(room, 0x5a + i, bytes);
      rooms.push_back(room);
    }
    for (int i = 0; i < 3; ++i) {
      const auto* const bytesOf = static_cast<const unsigned char*>(rooms[i]);
      EXPECT_EQ(bytesOf[0], 0x5a + i);
      EXPECT_EQ(bytesOf[bytes - 1], 0x5a + i);
    }
    // Give is told the same size that Take was asked for.
    for (void* room : rooms) LargePages::Give(room, bytes);
  }
}

TEST(LargePages, RoomsBeyondTheHeapAskForLargePagesAndLargeOnesStartOnOne) {
  if (c_Sanitized || !SystemAdvisesLargePages()) GTEST_SKIP() << "no large pages here";
  void* const block = LargePages::Take(30'000);
  void* const large = LargePages::Take(size_t{3} << 20);
  void* const small = LargePages::Take(64);
  EXPECT_EQ(AddressOf(large) % LargePages::c_PageBytes, 0u);
#if defined(__aarch64__)
  // Only ever run here under user-mode emulation, which takes the hint and passes it on to nobody.
  GTEST_SKIP() << "an emulated system";
#endif
  // This tests whether there is an answer at all. An optional that holds false passes on and fails
  // the check below.
  if (!AsksForLargePages(large)) GTEST_SKIP() << "the system lists no mapping of this process's rooms";
  EXPECT_EQ(AsksForLargePages(block), true);
  EXPECT_EQ(AsksForLargePages(large), true);
  EXPECT_EQ(AsksForLargePages(small), false);
  for (auto [room, bytes] : {std::pair{block, size_t{30'000}}, {large, size_t{3} << 20}, {small, size_t{64}}})
    LargePages::Give(room, bytes);
}

TEST(LargePages, ARoomGivenBackIsTheNextOfItsSize) {
  if (c_Sanitized) GTEST_SKIP() << "the sanitizer's heap decides";
  constexpr size_t c_Bytes = 40'000;
  void* const first = LargePages::Take(c_Bytes);
  void* const second = LargePages::Take(c_Bytes);
  EXPECT_NE(first, second);
  LargePages::Give(first, c_Bytes);
  // Asked for while `first` lies free, so a room of 44,096 bytes must not be served from one of
  // 40,000.
  void* const other = LargePages::Take(c_Bytes + 4096);
  EXPECT_NE(other, first) << "a room of another size";
  void* const again = LargePages::Take(c_Bytes);
  // The request for another size in between must not have used up or lost the free room.
  EXPECT_EQ(again, first);
  for (auto [room, bytes] : {std::pair{second, c_Bytes}, {other, c_Bytes + 4096}, {again, c_Bytes}})
    LargePages::Give(room, bytes);
}

}  // namespace
}  // namespace waystone
