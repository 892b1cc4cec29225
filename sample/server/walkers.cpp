#include "sample/server/walkers.h"

#include <cmath>

#include "sample/server/game_server.h"

namespace waystone::server {
namespace {

// Above the ground: the client looks down from a step's height for the floor to put it on, and
// takes a height of 0 or less for one it does not know.
constexpr double c_StepHeight = 0.5;

}  // namespace

std::string Walker::StepAt(double seconds) const {
  const double angle = pace * seconds / radius;
  // Ground points as the server keeps them: x and y on the ground, the height last.
  const double x = centreX + radius * std::sin(angle), y = centreY + radius * std::cos(angle);
  return Size(c_WalkerPush) + Int32(id) + Text(name) + Double(x) + Double(y) + Double(c_StepHeight);
}

const std::vector<Walker>& MeadowWalkers() {
  static const std::vector<Walker> s_Walkers{
      {.id = 101, .name = "Bramble", .centreX = 0, .centreY = 0, .radius = 7, .pace = 1.6},
      {.id = 102, .name = "Wren", .centreX = 9, .centreY = 6, .radius = 6.4, .pace = -1.3},
  };
  return s_Walkers;
}

}  // namespace waystone::server
