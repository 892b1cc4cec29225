#pragma once

#include <optional>
#include <string>

#include "sample/server/game_server.h"

// What the map interface ("IMap") hears of a player's movement, and the pushes that carry it back
// to the clients, so that another client's entity walks the same way.
namespace waystone::server {

/// The push that carries a joystick movement: the tagged list of the request, as it came.
constexpr size_t c_MovePush = 2;
/// The push that carries a facing: the yaw of the request.
constexpr size_t c_DirectionPush = 3;

/// A point as the server sees it: x and y on the ground, z the height.
struct Point {
  double x = 0, y = 0, z = 0;
};

/// A movement that starts, goes on ("BEGIN") or stops ("END"), with its angles and position.
struct JoystickMove {
  bool isStop = false;
  bool useAxisY = false;
  Point angles;
  Point position;
};

/// Reads a "move" request's tagged begin or end list; nothing for any other list. Throws
/// std::out_of_range on a list cut short.
std::optional<JoystickMove> DecodeJoystickMove(std::string_view arguments);
/// Reads a "saveDirection" request's yaw.
int32_t DecodeDirection(std::string_view arguments);

std::string EncodeJoystickMove(const JoystickMove& move);

/// The push payload (its type first) that relays an "IMap" request, or nothing when it is none
/// that the clients replay.
std::optional<std::string> RelayMovement(const Request& request);

}  // namespace waystone::server
