#include "network/serialization/lua_serialization.h"

#include <array>
#include <ctime>
#include <random>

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

}  // namespace

int LuaSerialization::messageSendId() {
  TickTime();
  return s_MessageSendId;
}

void LuaSerialization::MakeMessageBodyHead(std::string_view interface, std::string_view operation) {
  ByteStream& body = s_MakeBodyHeadStream;
  body.WriteUint8(0);
  body.WriteInt32(messageSendId());
  body.WriteUint8(1);
  body.WriteString(interface);
  body.WriteString(operation);
  body.WriteInt32(0);
  body.WriteUint8(0);
}

void LuaSerialization::Send(std::string_view interface, std::string_view operation) {
  MakeMessageBodyHead(interface, operation);
  Append(s_MakeBodyHeadStream, s_LuaByteStream);
  MaskBody();
  s_FinishStream.WriteUint8(c_FrameTag);
  s_FinishStream.WriteInt32(s_EncryptStream.writepos());
  Append(s_FinishStream, s_EncryptStream);

  const int sendId = s_MessageSendId;
  const int frameLength = s_FinishStream.writepos();
  Send(s_FinishStream);
  NetworkProfiler::BeginProfilerInvoke(sendId, interface, operation, frameLength);
}

void LuaSerialization::MaskBody() {
  for (int i = 0; i < c_MaskCount; ++i) s_EncryptStream.WriteUint8(DrawMask());
  s_EncryptStream.WriteSize(s_MakeBodyHeadStream.writepos());
  Append(s_EncryptStream, s_MakeBodyHeadStream);
  const std::span<uint8_t> bytes = s_EncryptStream.storage();
  for (int i = c_MaskCount; i < s_EncryptStream.writepos(); ++i) bytes[i] ^= bytes[i % c_MaskCount];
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
  for (ByteStream* stream : {&s_LuaByteStream, &s_MakeBodyHeadStream, &s_EncryptStream, &s_FinishStream})
    stream->Clear();
}

}  // namespace waystone
