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

int DayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local)->tm_mday;
}

/// The masks travel in the clear: they hide nothing, so any generator does.
uint8_t DrawMask() {
  static std::minstd_rand rd(DayOfMonth());
  return static_cast<uint8_t>(std::uniform_int_distribution(0, c_LargestMask)(rd));
}

void Append(ByteStream& to, const ByteStream& from) { to.WriteBytes(from, 0, from.writepos()); }

/// XORs what follows the masks with them in turn, a whole turn a step.
void Mask(std::span<uint8_t> masked) {
  static_assert(c_MaskCount == 3);
  const uint8_t first = masked[0], second = masked[1], third = masked[2];
  size_t i = c_MaskCount;
  for (; i + c_MaskCount <= masked.size(); i += c_MaskCount) {
    masked[i] ^= first;
    masked[i + 1] ^= second;
    masked[i + 2] ^= third;
  }
  if (i < masked.size()) masked[i++] ^= first;
  if (i < masked.size()) masked[i] ^= second;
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
  std::array<uint8_t, 6> opening{0, 0, 0, 0, 0, 1};
  const int32_t sendId = messageSendId();
  std::memcpy(opening.data() + 1, &sendId, sizeof sendId);
  to.WriteBytes(opening);
  to.WriteString(interface);
  to.WriteString(operation);
  to.WriteBytes(std::array<uint8_t, 5>{});
}

// The frame is written in one place: its tag and length, the masks, then the body, which is a head
// written by a call of its own, if any, this request's head and its arguments, masked from behind
// the masks on.
void LuaSerialization::Send(std::string_view interface, std::string_view operation) {
  const auto textWidth = [](std::string_view text) {
    const int size = Saturate(text.size());
    return ByteStream::WidthOfSize(static_cast<uint8_t>(std::min<int>(size, ByteStream::c_LongSizeMarker))) +
           size;
  };
  const int64_t body = int64_t{s_MakeBodyHeadStream.writepos()} + c_FixedHead + textWidth(interface) +
                       textWidth(operation) + s_LuaByteStream.writepos();
  if (body > std::numeric_limits<int32_t>::max()) throw Error("a request of {0} bytes is too long", body);
  const int bodySize = static_cast<int>(body);

  ByteStream& frame = s_FinishStream;
  // What a failed call left behind.
  if (frame.writepos() != 0) frame.Clear();
  frame.WriteUint8(c_FrameTag);
  const int lengthAt = frame.writepos();
  frame.WriteInt32(0);
  const int masksAt = frame.writepos();
  std::array<uint8_t, c_MaskCount> masks;
  for (uint8_t& mask : masks) mask = DrawMask();
  frame.WriteBytes(masks);
  frame.WriteSize(bodySize);
  Append(frame, s_MakeBodyHeadStream);
  WriteHead(frame, interface, operation);
  Append(frame, s_LuaByteStream);

  const int frameLength = frame.writepos();
  const std::span<uint8_t> bytes = frame.storage();
  const int32_t maskedLength = frameLength - masksAt;
  std::memcpy(bytes.data() + lengthAt, &maskedLength, sizeof maskedLength);
  Mask(bytes.subspan(masksAt, frameLength - masksAt));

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
