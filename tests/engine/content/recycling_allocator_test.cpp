#include "engine/content/recycling_allocator.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <vector>

namespace waystone {
namespace {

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

std::shared_ptr<Counted> Make(int value) {
  return std::allocate_shared<Counted>(RecyclingAllocator<Counted>(), value);
}

/// Makes `count` objects, lets them go in the order made, and gives where each lay.
std::vector<const Counted*> MakeAndFree(int count) {
  std::vector<std::shared_ptr<Counted>> made;
  for (int i = 0; i < count; ++i) made.push_back(Make(i));
  std::vector<const Counted*> places;
  for (std::shared_ptr<Counted>& each : made) {
    places.push_back(each.get());
    each.reset();
  }
  return places;
}

TEST(RecyclingAllocator, GivesFreedBlocksBackNewestFirstAndEndsEveryObjectOnce) {
  const std::vector<const Counted*> freed = MakeAndFree(20);
  EXPECT_EQ(Counted::s_Alive, 0);
  std::vector<std::shared_ptr<Counted>> again;
  for (int i = 0; i < 20; ++i) {
    again.push_back(Make(100 + i));
    EXPECT_EQ(again.back().get(), freed[freed.size() - 1 - i]) << i;
    EXPECT_EQ(again.back()->value, 100 + i);
  }
  EXPECT_EQ(Counted::s_Alive, 20);
}

TEST(RecyclingAllocator, KeepsNoMoreBlocksThanItsLimit) {
  constexpr int c_Limit = RecyclingAllocator<Counted>::c_MaxKept;
  const std::vector<const Counted*> freed = MakeAndFree(c_Limit + 1);
  // The last one found the list full and went back to the heap.
  EXPECT_EQ(Make(0).get(), freed[c_Limit - 1]);
}

}  // namespace
}  // namespace waystone
