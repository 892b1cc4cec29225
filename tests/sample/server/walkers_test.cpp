/*
 * Decodes the pushes of the meadow's walkers and checks them against each walker's own circle,
 * pace, id and name. Both tests get their steps through Read, so a change to the layout of the
 * push has to be followed there.
 */
#include "sample/server/walkers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "sample/server/game_server.h"

namespace waystone::server {
namespace {

struct Step {
  size_t type;
  int id;
  std::string name;
  double x, y, height;
};

double TakeDouble(Decoder& from) {
  uint64_t bits = 0;
  const std::string_view bytes = from.Take(sizeof(double));
  // Puts the lowest byte first whatever the machine's own order. The cast to uint8_t keeps a byte
  // of 0x80 or more from spreading its sign over the higher bits, and widening to 64 bits comes
  // before the shift, which goes up to 56.
  for (size_t i = 0; i < sizeof(double); ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  return std::bit_cast<double>(bits);
}

Step Read(const std::string& push) {
  Decoder from{push};
  // Braces evaluate from left to right, which the reads rely on, as each one moves the decoder on.
  // Arguments in parentheses would have no fixed order.
  Step step{from.TakeSize(), from.TakeInt32(), from.TakeText()};
  step.x = TakeDouble(from);
  step.y = TakeDouble(from);
  step.height = TakeDouble(from);
  // Left-over bytes mean that the push holds more than the fields read here.
  EXPECT_TRUE(from.rest.empty());
  return step;
}

TEST(MeadowWalkers, AStepNamesItsWalkerAndLiesOnItsRoundAboveTheGround) {
  for (const Walker& walker : MeadowWalkers()) {
    for (const double seconds : {0.0, 1.5, 40.0}) {
      const Step step = Read(walker.StepAt(seconds));
      EXPECT_EQ(step.type, c_WalkerPush);
      EXPECT_EQ(step.id, walker.id);
      EXPECT_EQ(step.name, walker.name);
      EXPECT_NEAR(std::hypot(step.x - walker.centreX, step.y - walker.centreY), walker.radius, 1e-9);
      EXPECT_GT(step.height, 0) << "a height of 0 is none to the client";
    }
  }
}

TEST(MeadowWalkers, WalkersGoAtTheirPaceAndTwoDoNotShareAnId) {
  const std::vector<Walker>& walkers = MeadowWalkers();
  ASSERT_EQ(walkers.size(), 2u);
  EXPECT_NE(walkers[0].id, walkers[1].id);
  for (const Walker& walker : walkers) {
    // Over a short time the way along the circle is nearly the straight line between the steps.
    const Step a = Read(walker.StepAt(10)), b = Read(walker.StepAt(10.5));
    // The pace may be negative, so its size is what counts: a pace of -2 covers 1 in the half
    // second.
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), std::abs(walker.pace) * 0.5, 0.01);
    // Circumference over speed: a radius of 3 at a pace of 2 takes about 9.42 s, after which the
    // walker must be back at the same point.
    const double lap = 2 * std::numbers::pi * walker.radius / std::abs(walker.pace);
    const Step again = Read(walker.StepAt(10 + lap));
    EXPECT_NEAR(again.x, a.x, 1e-6);
    EXPECT_NEAR(again.y, a.y, 1e-6);
  }
}

}  // namespace
}  // namespace waystone::server
