#include "network/serialization/lua_serialization.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <span>

#include "core/logging/xlogger.h"
#include "engine/objects/time.h"
#include "network/network_manager.h"
#include "network/statistics/network_profiler.h"

namespace waystone {
namespace {

constexpr uint8_t c_FrameTag = 0x12;
constexpr int c_MaskCount = 3;
constexpr int c_LargestMask = 199;
constexpr int c_QuietSeconds = 5;
/// Of a request's head, all but its two texts.
constexpr int c_FixedHead = 1 + 4 + 1 + 4 + 1;
/// The masks follow the tag and the length; the body follows them.
constexpr int c_MasksAt = 1 + 4;
constexpr int c_FrameHead = c_MasksAt + c_MaskCount;
/// A size of 255 or more: its marker and 32 bits.
constexpr int c_LongSizeWidth = 1 + 4;

int DayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local)->tm_mday;
}

/// The masks travel in the clear: they hide nothing, so any generator does, and a draw is scaled
/// rather than rejected.
uint8_t DrawMask() {
  static std::minstd_rand rd(DayOfMonth());
  constexpr uint64_t c_Draws = std::minstd_rand::max() - std::minstd_rand::min() + 1;
  return static_cast<uint8_t>((rd() - std::minstd_rand::min()) * uint64_t{c_LargestMask + 1} / c_Draws);
}

/// Where the frame is written: each piece goes in place, with no call of its own.
class FrameWriter {
 public:
  explicit FrameWriter(uint8_t* at) : m_At(at) {}

  uint8_t* at() const { return m_At; }
  void Byte(uint8_t value) { *m_At++ = value; }
  void Int32(int32_t value) {
    std::memcpy(m_At, &value, sizeof value);
    m_At += sizeof value;
  }
  void Size(int size) {
    Byte(static_cast<uint8_t>(std::min<int>(size, ByteStream::c_LongSizeMarker)));
    if (size >= ByteStream::c_LongSizeMarker) Int32(size);
  }
  void Bytes(std::span<const uint8_t> bytes) {
    if (!bytes.empty()) std::memcpy(m_At, bytes.data(), bytes.size());
    m_At += bytes.size();
  }
  void Text(std::string_view text) {
    Size(static_cast<int>(text.size()));
    Bytes(AsBytes(text));
  }

 private:
  uint8_t* m_At;
};

/// The width of a text with its size.
int TextWidth(std::string_view text) {
  const int size = Saturate(text.size());
  return (size >= ByteStream::c_LongSizeMarker ? c_LongSizeWidth : 1) + size;
}

/// XORs what follows the masks with them in turn: eight bytes a step, whose masks begin two further
/// on in the turn each time.
void Mask(std::span<uint8_t> masked) {
  static_assert(c_MaskCount == 3);
  // The masks in turn, from each of the three places in it that a step can begin at.
  std::array<uint8_t, c_MaskCount - 1 + sizeof(uint64_t)> turns;
  for (size_t i = 0; i < turns.size(); ++i) turns[i] = masked[i % c_MaskCount];
  size_t i = c_MaskCount;
  size_t turn = 0;
  for (; i + sizeof(uint64_t) <= masked.size(); i += sizeof(uint64_t)) {
    uint64_t word, mask;
    std::memcpy(&word, masked.data() + i, sizeof word);
    std::memcpy(&mask, turns.data() + turn, sizeof mask);
    word ^= mask;
    std::memcpy(masked.data() + i, &word, sizeof word);
    turn = (turn + sizeof(uint64_t)) % c_MaskCount;
  }
  for (size_t k = 0; i < masked.size(); ++i, ++k) masked[i] ^= turns[turn + k];
}

}  // namespace

void LuaSerialization::NothingReceived() { throw Error("nothing has been received yet"); }

int LuaSerialization::messageSendId() {
  TickTime();
  return s_MessageSendId;
}

void LuaSerialization::MakeMessageBodyHead(std::string_view interface, std::string_view operation) {
  WriteHead(s_MakeBodyHeadStream, interface, operation);
}

// The fixed fields go in two pieces: a tag, the send id and a tag; then 32 bits and a tag, all 0.
void LuaSerialization::WriteHead(ByteStream& to, std::string_view interface, std::string_view operation) {
  WriteHead(to.WriteSpace(c_FixedHead + TextWidth(interface) + TextWidth(operation)), interface, operation);
}

uint8_t* LuaSerialization::WriteHead(uint8_t* to, std::string_view interface, std::string_view operation) {
  FrameWriter writer(to);
  writer.Byte(0);
  writer.Int32(messageSendId());
  writer.Byte(1);
  writer.Text(interface);
  writer.Text(operation);
  writer.Int32(0);
  writer.Byte(0);
  return writer.at();
}

// The frame is written in one place: its tag and length, the masks, then the body, which is a head
// written by a call of its own, if any, this request's head and its arguments, masked from behind
// the masks on.
void LuaSerialization::Send(std::string_view interface, std::string_view operation) {
  const int64_t body = int64_t{s_MakeBodyHeadStream.writepos()} + c_FixedHead + TextWidth(interface) +
                       TextWidth(operation) + s_LuaByteStream.writepos();
  if (body > std::numeric_limits<int32_t>::max() - c_FrameHead - c_LongSizeWidth)
    throw Error("a request of {0} bytes is too long", body);
  const int bodySize = static_cast<int>(body);
  const int sizeWidth = bodySize >= ByteStream::c_LongSizeMarker ? c_LongSizeWidth : 1;
  const int frameLength = c_FrameHead + sizeWidth + bodySize;

  ByteStream& frame = s_FinishStream;
  // What a failed call left behind.
  if (frame.writepos() != 0) frame.Clear();
  uint8_t* const start = frame.WriteSpace(frameLength);
  FrameWriter writer(start);
  writer.Byte(c_FrameTag);
  writer.Int32(frameLength - c_MasksAt);
  for (int mask = 0; mask < c_MaskCount; ++mask) writer.Byte(DrawMask());
  writer.Size(bodySize);
  writer.Bytes(std::span(s_MakeBodyHeadStream.buffer()).first(s_MakeBodyHeadStream.writepos()));
  writer = FrameWriter(WriteHead(writer.at(), interface, operation));
  writer.Bytes(std::span(s_LuaByteStream.buffer()).first(s_LuaByteStream.writepos()));
  Mask({start + c_MasksAt, static_cast<size_t>(frameLength - c_MasksAt)});

  const int sendId = s_MessageSendId;
  Send(frame);
  NetworkProfiler::BeginProfilerInvoke(sendId, interface, operation, frameLength);
}

void LuaSerialization::Send(const ByteStream& stream) {
  const Handle<NetworkManager> manager = NetworkManager::Instance();
  const auto connection = manager ? manager->activeNetworkInterface() : nullptr;
  const bool isValid = connection && connection->Valid();
  if (isValid) connection->Send(stream);
  ClearWriteStreams();
  ++s_MessageSendId;
  // Last, so that a request which the callback sends starts clean.
  if (!isValid && manager) ReportInvalidSend();
}

void LuaSerialization::ReportInvalidSend() {
  const double now = Time::preciseRealTime();
  if (Truncate(now - TickTime()) <= c_QuietSeconds) return;
  TickTime() = now;
  try {
    NetworkManager::Instance()->onSendInvalid();
  } catch (const std::exception& error) {
    XLogger::ERROR(error.what());
  }
}

double& LuaSerialization::TickTime() {
  static double m_TickTime = Time::preciseRealTime();
  return m_TickTime;
}

void LuaSerialization::Resert() {
  TickTime();
  if (s_ReveiverByteStream) s_ReveiverByteStream->Clear();
  ClearWriteStreams();
}

void LuaSerialization::ClearWriteStreams() {
  for (ByteStream* stream : {&s_LuaByteStream, &s_MakeBodyHeadStream, &s_FinishStream}) stream->Clear();
}

}  // namespace waystone
