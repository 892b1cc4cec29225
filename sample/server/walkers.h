#pragma once

#include <string>
#include <vector>

// The server's own characters, who walk their rounds in the meadow whether anyone watches or not.
namespace waystone::server {

/// The push that carries a step of a server character: its id, name and the point it walks to.
constexpr size_t c_WalkerPush = 5;

/// A character who walks a circle at a steady pace. Its place is a function of the time alone, so
/// every player sees it at the same spot.
struct Walker {
  int id;
  std::string name;
  double centreX, centreY, radius;
  /// Units a second along the circle; a negative pace walks it the other way.
  double pace;

  /// The push payload (its type first) for where it stands `seconds` after the server started.
  std::string StepAt(double seconds) const;
};

/// The two who walk the meadow: one round the stone, one round the pond.
const std::vector<Walker>& MeadowWalkers();

}  // namespace waystone::server
