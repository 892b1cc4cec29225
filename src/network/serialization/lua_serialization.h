#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "network/serialization/byte_stream.h"

namespace waystone {

/// Where scripts write the arguments of a request and read the payload of an answer or a push.
/// Write the arguments in order, then Send; read inside the manager's response or push callback.
/// Main thread only.
class LuaSerialization {
 public:
  static void WriteString(std::string_view text) { s_LuaByteStream.WriteString(text); }
  static void WriteByte(uint8_t value) { s_LuaByteStream.WriteUint8(value); }
  static void WriteSize(int value) { s_LuaByteStream.WriteSize(value); }
  static void WriteBool(bool value) { s_LuaByteStream.WriteUint8(value); }
  static void WriteShort(int16_t value) { s_LuaByteStream.WriteInt16(value); }
  static void WriteUShort(uint16_t value) { s_LuaByteStream.WriteUint16(value); }
  static void WriteInt(int32_t value) { s_LuaByteStream.WriteInt32(value); }
  static void WriteLong(int64_t value) { s_LuaByteStream.WriteInt64(value); }
  static void WriteDouble(double value) { s_LuaByteStream.WriteDouble(value); }
  static void WriteFloat(float value) { s_LuaByteStream.WriteFloat(value); }

  // Errors until a connection has succeeded.
  static std::string_view ReadString() { return Received().ReadString(); }
  static uint8_t ReadByte() { return Received().ReadUint8(); }
  static int ReadSize() { return Received().ReadSize(); }
  /// Only the byte 1 is true.
  static bool ReadBool() { return Received().ReadUint8() == 1; }
  static int16_t ReadShort() { return Received().ReadInt16(); }
  static uint16_t ReadUShort() { return Received().ReadUint16(); }
  static int32_t ReadInt() { return Received().ReadInt32(); }
  static int64_t ReadLong() { return Received().ReadInt64(); }
  static double ReadDouble() { return Received().ReadDouble(); }
  static float ReadFloat() { return Received().ReadFloat(); }
  static int ReadPos() { return Received().readpos(); }

  /// Frames the written arguments as one request for the active connection. Whether or not it goes
  /// out, the arguments are cleared and the send id advances.
  static void Send(std::string_view interface, std::string_view operation);
  /// Send calls it; a head written by a call of its own goes in front of the next request's.
  static void MakeMessageBodyHead(std::string_view interface, std::string_view operation);
  /// The id of the next request.
  static int messageSendId();
  /// Clears every stream. The send id goes on counting.
  static void Resert();

  /// The frame buffer of the connection that succeeded last.
  static inline std::shared_ptr<ByteStream> s_ReveiverByteStream;

 private:
  static ByteStream& Received() {
    if (!s_ReveiverByteStream) NothingReceived();
    return *s_ReveiverByteStream;
  }
  [[noreturn, gnu::noinline]] static void NothingReceived();
  static void WriteHead(ByteStream& to, std::string_view interface, std::string_view operation);
  /// Writes the head where the caller has made room for it, and returns its end.
  static uint8_t* WriteHead(uint8_t* to, std::string_view interface, std::string_view operation);
  static void Send(const ByteStream& stream);
  static void ReportInvalidSend();
  static void ClearWriteStreams();
  /// When an invalid send was last reported; at first, when the class was first used.
  static double& TickTime();

  static inline int s_MessageSendId = 1001;
  static inline ByteStream s_LuaByteStream{512};
  static inline ByteStream s_MakeBodyHeadStream{512};
  static inline ByteStream s_FinishStream{1024};
};

}  // namespace waystone
