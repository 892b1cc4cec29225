/*
 * Checks which requests RelayMovement turns into a push and that their bytes pass through
 * unchanged. Arguments are encoded by hand as a count followed by three doubles for each point.
 * There are two ways to be refused: a request that isn't for relaying gives no value, a malformed
 * one throws std::out_of_range.
 */
#include "sample/server/movement.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace waystone::server {
namespace {

// Copies each double as it lies in memory, 8 bytes apiece, so the nine values of a three-point
// list make 72 bytes.
std::string Doubles(std::initializer_list<double> values) {
  std::string bytes;
  for (const double value : values) bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  return bytes;
}

Request Move(std::string arguments, std::string operation = "move") {
  return {.client = 1,
          .sendId = 2,
          .interface = "IMap",
          .operation = std::move(operation),
          .arguments = std::move(arguments)};
}

TEST(MovementRelay, RelaysBeginAndEndListsAndFacingsAsTheyCame) {
  // The first triple describes the move. The second comes back as the angles and the third as the
  // position, hence 20 for angles.y and 3.5 for position.z.
  const std::string end = Size(3) + Doubles({-9998, 0, 1, 10, 20, 30, 1.5, 2.5, 3.5});
  const std::optional<std::string> push = RelayMovement(Move(end));
  ASSERT_TRUE(push);
  EXPECT_EQ(*push, Size(c_MovePush) + end);
  const std::optional<JoystickMove> move = DecodeJoystickMove(end);
  ASSERT_TRUE(move);
  EXPECT_TRUE(move->isStop && move->useAxisY);
  EXPECT_EQ(move->angles.y, 20);
  EXPECT_EQ(move->position.z, 3.5);
  EXPECT_EQ(RelayMovement(Move(Int32(359), "saveDirection")), Size(c_DirectionPush) + Int32(359));
}

TEST(MovementRelay, OtherListsAndInterfacesAreNotRelayed) {
  // A one-point move, a POS_NEXT list and another interface.
  EXPECT_FALSE(RelayMovement(Move(Size(1) + Doubles({1, 2, 3}))));
  // Has three points like the relayed list, so the count alone doesn't decide; the first value has
  // to be looked at.
  EXPECT_FALSE(RelayMovement(Move(Size(3) + Doubles({-9979, 0, 0, 1, 2, 3, 4, 5, 6}))));
  Request other = Move(Int32(1), "saveDirection");
  // The operation is one that is relayed for IMap, which leaves the interface as the reason for
  // the refusal.
  other.interface = "IBag";
  EXPECT_FALSE(RelayMovement(other));
}

TEST(MovementRelay, ACutOrPaddedListIsMalformed) {
  const std::string begin = Size(3) + Doubles({-9999, 0, 0, 1, 2, 3, 4, 5, 6});
  // One byte short must throw, not give an empty result, or a damaged list would look like one
  // that merely isn't relayed.
  EXPECT_THROW(RelayMovement(Move(begin.substr(0, begin.size() - 1))), std::out_of_range);
  EXPECT_THROW(RelayMovement(Move(begin + "x")), std::out_of_range);
  EXPECT_THROW(RelayMovement(Move(Int32(1) + "x", "saveDirection")), std::out_of_range);
}

}  // namespace
}  // namespace waystone::server
