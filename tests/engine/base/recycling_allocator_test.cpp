#include "engine/base/recycling_allocator.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace waystone {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool c_Sanitized = true;
#else
constexpr bool c_Sanitized = false;
#endif

// Too large for the heap's own lists of small blocks, which also give the newest first: freed side
// by side, the heap merges these and hands them out in the order of their addresses.
struct Counted {
  explicit Counted(int value) : value(value) { ++s_Alive; }
  Counted(const Counted&) = delete;
  ~Counted() { --s_Alive; }

  int value;
  std::array<char, 2048> room{};
  static inline int s_Alive = 0;
};

struct alignas(128) Wide {
  explicit Wide(int value) : value(value) {}
  int value;
  std::array<char, 200> room{};
};

template <class T>
std::shared_ptr<T> Make(int value) {
  return std::allocate_shared<T>(RecyclingAllocator<T>(), value);
}

/// Makes `count` objects, lets them go in the order made, and gives where each lay.
template <class T>
std::vector<const T*> MakeAndFree(int count) {
  std::vector<std::shared_ptr<T>> made;
  for (int i = 0; i < count; ++i) made.push_back(Make<T>(i));
  std::vector<const T*> places;
  for (std::shared_ptr<T>& each : made) {
    places.push_back(each.get());
    each.reset();
  }
  return places;
}

TEST(RecyclingAllocator, GivesFreedBlocksBackNewestFirstAndEndsEveryObjectOnce) {
  if (c_Sanitized) GTEST_SKIP() << "nothing is kept under the address sanitizer";
  const std::vector<const Counted*> freed = MakeAndFree<Counted>(20);
  EXPECT_EQ(Counted::s_Alive, 0);
  std::vector<std::shared_ptr<Counted>> again;
  for (int i = 0; i < 20; ++i) {
    again.push_back(Make<Counted>(100 + i));
    EXPECT_EQ(again.back().get(), freed[freed.size() - 1 - i]) << i;
    EXPECT_EQ(again.back()->value, 100 + i);
  }
  EXPECT_EQ(Counted::s_Alive, 20);
}

TEST(RecyclingAllocator, KeepsNoMoreBlocksThanItsLimit) {
  if (c_Sanitized) GTEST_SKIP() << "nothing is kept under the address sanitizer";
  constexpr int c_Limit = RecyclingAllocator<Counted>::c_MaxKept;
  const std::vector<const Counted*> freed = MakeAndFree<Counted>(c_Limit + 1);
  // The last one found the list full and went back to the heap.
  EXPECT_EQ(Make<Counted>(0).get(), freed[c_Limit - 1]);
}

TEST(RecyclingAllocator, ANodeContainerKeepsTheLimitItWasGiven) {
  if (c_Sanitized) GTEST_SKIP() << "nothing is kept under the address sanitizer";
  struct Big {
    std::array<char, 2048> room{};
  };
  std::map<int, Big, std::less<int>, RecyclingAllocator<std::pair<const int, Big>, 2>> map;
  std::vector<const void*> nodes;
  for (int key = 0; key < 3; ++key) nodes.push_back(&*map.try_emplace(key).first);
  for (int key = 0; key < 3; ++key) map.erase(key);
  // Only the first two were kept: the newest of them comes back first, then the other.
  EXPECT_EQ(&*map.try_emplace(10).first, nodes[1]);
  EXPECT_EQ(&*map.try_emplace(11).first, nodes[0]);
}

TEST(RecyclingAllocator, AlignsOverAlignedObjectsAndArrays) {
  const std::vector<const Wide*> freed = MakeAndFree<Wide>(8);
  std::vector<std::shared_ptr<Wide>> again;
  for (int i = 0; i < 8; ++i) {
    again.push_back(Make<Wide>(i));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again.back().get()) % alignof(Wide), 0u) << i;
    EXPECT_EQ(again.back()->value, i);
    if (!c_Sanitized) EXPECT_EQ(again.back().get(), freed[freed.size() - 1 - i]) << i;
  }
  std::vector<Wide, RecyclingAllocator<Wide>> row;
  for (int i = 0; i < 5; ++i) row.emplace_back(i);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(row.data()) % alignof(Wide), 0u);
  EXPECT_EQ(row.back().value, 4);
}

TEST(RecyclingAllocator, UnderTheAddressSanitizerNeverHandsOutAFreedBlock) {
  if (!c_Sanitized) GTEST_SKIP() << "blocks are kept without the address sanitizer";
  EXPECT_EQ(RecyclingAllocator<Counted>::c_MaxKept, 0u);
  const std::vector<const Counted*> freed = MakeAndFree<Counted>(4);
  for (const Counted* block : freed) EXPECT_NE(Make<Counted>(0).get(), block);
}

}  // namespace
}  // namespace waystone
