/*
 * Turns a player's movement request into the push payload that repeats it to the clients.
 * RelayMovement picks the operation, the matching decoder reads the argument bytes through a
 * Decoder, and the values are written out again behind the push type. What it does not recognise
 * yields nothing, whereas a recognised list with bytes left over throws.
 */
#include "sample/server/movement.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace waystone::server {
namespace {

constexpr double c_BeginTag = -9999;
constexpr double c_EndTag = -9998;
constexpr size_t c_TaggedLength = 3;

double TakeDouble(Decoder& from) {
  const std::string_view bytes = from.Take(sizeof(double));
  uint64_t bits = 0;
  // Puts the bytes together lowest first, whatever the host's byte order: 00 00 00 00 00 00 F0 3F
  // gives 0x3FF0000000000000, which is 1.0. The cast to uint8_t keeps a byte of 0x80 or more from
  // being sign-extended over the others.
  for (size_t i = 0; i < sizeof(double); ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  return std::bit_cast<double>(bits);
}

Point TakePoint(Decoder& from) {
  Point point;
  point.x = TakeDouble(from);
  point.y = TakeDouble(from);
  point.z = TakeDouble(from);
  return point;
}

std::string Encode(const Point& point) { return Double(point.x) + Double(point.y) + Double(point.z); }

}  // namespace

std::optional<JoystickMove> DecodeJoystickMove(std::string_view arguments) {
  Decoder from{arguments};
  // The length counts points, not bytes: marker, angles and position, 24 bytes each.
  if (from.TakeSize() != c_TaggedLength) return std::nullopt;
  const Point marker = TakePoint(from);
  if (marker.x != c_BeginTag && marker.x != c_EndTag) return std::nullopt;
  JoystickMove move;
  move.isStop = marker.x == c_EndTag;
  // The marker's height says whether the points keep their own heights.
  move.useAxisY = marker.z == 1;
  move.angles = TakePoint(from);
  move.position = TakePoint(from);
  if (!from.rest.empty()) throw std::out_of_range("a tagged movement list has bytes past its end");
  return move;
}

int32_t DecodeDirection(std::string_view arguments) {
  Decoder from{arguments};
  const int32_t yaw = from.TakeInt32();
  if (!from.rest.empty()) throw std::out_of_range("a direction has bytes past its end");
  return yaw;
}

std::string EncodeJoystickMove(const JoystickMove& move) {
  const Point marker{move.isStop ? c_EndTag : c_BeginTag, 0, move.useAxisY ? 1.0 : 0.0};
  return Size(c_TaggedLength) + Encode(marker) + Encode(move.angles) + Encode(move.position);
}

std::optional<std::string> RelayMovement(const Request& request) {
  if (request.interface != "IMap") return std::nullopt;
  if (request.operation == "move") {
    const std::optional<JoystickMove> move = DecodeJoystickMove(request.arguments);
    if (!move) return std::nullopt;
    return Size(c_MovePush) + EncodeJoystickMove(*move);
  }
  if (request.operation == "saveDirection")
    return Size(c_DirectionPush) + Int32(DecodeDirection(request.arguments));
  return std::nullopt;
}

}  // namespace waystone::server
