/*
 * Checks a vector that holds a few values within itself and moves to the heap when it outgrows
 * them. Contents are compared with those of std::vector, and the place of the data is found by
 * comparing addresses.
 */
#include "engine/base/small_vector.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/vector.h"

namespace waystone {
namespace {

using Small = SmallVector<int, 3>;

std::vector<int> Contents(const Small& list) { return {list.begin(), list.end()}; }

// The data is inline when its address falls within the bytes of the list object itself.
bool IsInside(const Small& list) {
  const auto* begin = reinterpret_cast<const char*>(&list);
  const auto* data = reinterpret_cast<const char*>(list.data());
  return data >= begin && data < begin + sizeof(list);
}

TEST(SmallVector, KeepsItsFirstValuesInsideItselfAndTheOrderOfAllAcrossTheMoveToTheHeap) {
  Small list;
  for (int i = 0; i < 3; ++i) list.push_back(i);
  EXPECT_TRUE(IsInside(list));
  EXPECT_EQ(Contents(list), (std::vector{0, 1, 2}));
  // The fourth value exceeds the inline room of three, so the earlier ones have to move along with
  // it.
  list.push_back(3);
  EXPECT_FALSE(IsInside(list));
  for (int i = 4; i < 40; ++i) list.push_back(i);
  ASSERT_EQ(list.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(list[static_cast<size_t>(i)], i);
  // It never moves back: a node that once had many keeps their room.
  while (list.size() > 1) list.pop_back();
  EXPECT_FALSE(IsInside(list));
  EXPECT_EQ(list.back(), 0);
}

TEST(SmallVector, InsertsAndErasesAnywhereAsAVectorDoes) {
  struct Case {
    std::vector<int> start;
    size_t insertAt;
    size_t eraseAt;
  };
  // eraseAt counts in the list after the insertion: {1, 2} becomes {1, 9, 2}, and erasing at 2
  // leaves {1, 9}. Rows that start with three values make the insertion itself leave the inline
  // room, at the front and at the end.
  for (const Case& row : {Case{{}, 0, 0}, Case{{1, 2}, 1, 2}, Case{{1, 2, 3}, 0, 3}, Case{{1, 2, 3}, 3, 0},
                          Case{{1, 2, 3, 4, 5, 6}, 4, 1}}) {
    Small list;
    std::vector<int> expected = row.start;
    for (const int value : row.start) list.push_back(value);
    list.insert(list.begin() + row.insertAt, 9);
    expected.insert(expected.begin() + static_cast<ptrdiff_t>(row.insertAt), 9);
    EXPECT_EQ(Contents(list), expected) << row.start.size() << " insert " << row.insertAt;
    list.erase(list.begin() + row.eraseAt);
    expected.erase(expected.begin() + static_cast<ptrdiff_t>(row.eraseAt));
    EXPECT_EQ(Contents(list), expected) << row.start.size() << " erase " << row.eraseAt;
  }
}

TEST(SmallVector, ReservesOnlyBeyondItsInlineRoom) {
  Small list;
  list.reserve(2);
  EXPECT_TRUE(IsInside(list));
  // Reserving changes the capacity but not the size, so the list is still empty afterwards.
  list.reserve(10);
  EXPECT_GE(list.capacity(), 10u);
  EXPECT_TRUE(list.empty());
  for (int i = 0; i < 10; ++i) list.push_back(i);
  EXPECT_EQ(list.size(), 10u);
  list.clear();
  EXPECT_TRUE(list.empty());
}

TEST(SmallVector, HoldsValuesWithMemberInitializersInlineAndOnTheHeap) {
  SmallVector<Vector3, 2> list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), 2u);
  list.push_back({1, 2, 3});
  // A value made with empty braces equals Vector3::zero through its member initializers.
  list.push_back(Vector3{});
  EXPECT_EQ(list.front(), Vector3(1, 2, 3));
  EXPECT_EQ(list.back(), Vector3::zero);
  // Both inline places are taken, so this insertion in the middle must move to the heap and open a
  // gap at once.
  list.insert(list.begin() + 1, {4, 5, 6});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1], Vector3(4, 5, 6));
  list.erase(list.begin());
  EXPECT_EQ(list.front(), Vector3(4, 5, 6));
  EXPECT_EQ(list.back(), Vector3::zero);
}

}  // namespace
}  // namespace waystone
