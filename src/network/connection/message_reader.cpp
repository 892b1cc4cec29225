/*
 * Turns bytes that arrive in pieces of any length into frames, and frames into callbacks on the
 * listener. Feed has two routes: TakeWholeFrames handles frames that lie complete in the caller's
 * bytes without copying them, while Fill and BeginBody gather a split frame in the stream's
 * storage. Either way a frame with a body ends in FinishFrame, which sets the stream's positions
 * and walks the messages. Callbacks read from that same stream, so a write position that differs
 * from frameEnd means a callback has cleared it. An error while gathering stops the reader for
 * good; one while handling a frame costs the rest of that frame and is reported.
 */
#include "network/connection/message_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/logging/xlogger.h"
#include "network/serialization/lua_serialization.h"
#include "network/statistics/network_profiler.h"

namespace waystone {
namespace {

constexpr uint8_t c_ResponseType = 1;
constexpr uint8_t c_PushType = 4;
constexpr uint8_t c_NormalState = 0;
constexpr uint8_t c_ErrorState = 2;
constexpr uint8_t c_SilentState = 4;
constexpr int c_SkippedInResponse = 5;
constexpr int c_SkippedInPush = 2;
constexpr int c_TypeWidth = 1;
/// Type, send id, state and the skipped bytes.
constexpr int c_ResponseHead = c_TypeWidth + 4 + 1 + c_SkippedInResponse;

}  // namespace

MessageReader::MessageReader(Listener& listener) : m_Listener(listener) {
  LuaSerialization::s_ReveiverByteStream = m_ByteStream;
}

// A split frame survives between calls in m_ExpectSize and m_MsgLen. With a body of 4 bytes
// arriving as 3 and then 7 bytes, the first call stores 3 header bytes; the second adds 2, learns
// the length, takes 4 more to reach 9, and starts the next frame with the last byte.
bool MessageReader::Feed(std::span<const uint8_t> bytes) {
  try {
    while (!m_FramingIsLost && m_Listener.IsOpen()) {
      // Tested after the loop's condition, so a callback that closes the connection on the last
      // byte still gives false.
      if (bytes.empty()) return true;
      if (m_ExpectSize == 0 && TakeWholeFrames(bytes)) continue;
      if (m_ExpectSize == 0) m_ByteStream->Clear();
      if (m_MsgLen == 0 && Fill(bytes, PACKAGE_LEN)) BeginBody();
      if (m_MsgLen > 0 && Fill(bytes, PACKAGE_LEN + m_MsgLen)) FinishFrame();
    }
  } catch (const Error& error) {
    // The start of the next header is unknown from here on. Nothing resets the flag, so later
    // calls return false without reading.
    m_FramingIsLost = true;
    m_Listener.OnReceiveError(error.what());
  }
  return false;
}

bool MessageReader::TakeWholeFrames(std::span<const uint8_t>& bytes) {
  ByteStream& stream = *m_ByteStream;
  const size_t arrived = bytes.size();
  // Whatever needs the stream's storage copies the frame in first. The inbox is refilled behind
  // this, and the stream may outlive it.
  struct Viewing {
    ByteStream& stream;
    // Done in a destructor so that the view ends on each way out, an exception included.
    ~Viewing() { stream.EndView(); }
  } viewing{stream};
  while (m_Listener.IsOpen()) {
    stream.Clear();
    const int length = WholeFrameLength(bytes);
    if (length == 0) break;
    const std::span<const uint8_t> frame = bytes.first(PACKAGE_LEN + length);
    // Cut off before handling, so the frame counts as taken even when a callback closes the
    // connection.
    bytes = bytes.subspan(frame.size());
    stream.View(frame);
    // Stands in for Fill: FinishFrame takes the frame's end from this field, 25 for a body of 20
    // bytes.
    m_ExpectSize = Count(frame);
    FinishFrame();
  }
  return bytes.size() != arrived;
}

int MessageReader::WholeFrameLength(std::span<const uint8_t> bytes) const {
  // Fewer than 5 bytes would also make the unsigned subtraction below wrap to a huge number.
  if (bytes.size() < PACKAGE_LEN) return 0;
  int32_t length = 0;
  // Copied because an int32 at offset 1 is not aligned for a direct read.
  std::memcpy(&length, bytes.data() + 1, sizeof length);
  // Empty, negative and oversized frames take the long way, which has their errors.
  const bool whole = length > 0 && std::cmp_less_equal(length, bytes.size() - PACKAGE_LEN) &&
                     length <= m_ByteStream->capacity() - PACKAGE_LEN;
  return whole ? length : 0;
}

bool MessageReader::Fill(std::span<const uint8_t>& bytes, int wanted) {
  const std::span<uint8_t> frame = m_ByteStream->storage();
  // The storage is fetched anew at each call, and without this check the copy could run past its
  // end.
  if (Count(frame) < wanted) throw Error("the receive stream was cleared while a frame was arriving");
  // `wanted` counts from the frame's start: with 3 of 5 header bytes held and 10 arrived, 2 are
  // taken and 8 stay.
  const int count = std::min(Saturate(bytes.size()), wanted - m_ExpectSize);
  std::copy_n(bytes.begin(), count, frame.begin() + m_ExpectSize);
  bytes = bytes.subspan(count);
  return (m_ExpectSize += count) == wanted;
}

void MessageReader::BeginBody() {
  m_ByteStream->set_writepos(PACKAGE_LEN);
  m_ByteStream->set_readpos(1);
  const int length = m_ByteStream->ReadInt32();
  if (length < 0) throw Error("a frame has the body length {0}", length);
  if (length > Count(m_ByteStream->buffer()) - PACKAGE_LEN) m_ByteStream->adjustSize(length);
  m_MsgLen = length;
  // Otherwise Fill would find the same header complete at each pass, and Feed would loop without
  // taking a byte.
  if (length == 0) m_ExpectSize = 0;  // an empty frame
}

void MessageReader::FinishFrame() {
  // Both counters fall before any callback runs, so an error in handling leaves the reader ready
  // for the next header.
  const int frameEnd = std::exchange(m_ExpectSize, 0);
  m_MsgLen = 0;
  m_MsgId = -1;
  m_ByteStream->set_readpos(PACKAGE_LEN);
  m_ByteStream->set_writepos(frameEnd);
  try {
    OnMessages(frameEnd);
  } catch (const std::exception& error) {
    m_Listener.OnReceiveError(error.what());
  }
}

// A callback that resets the network clears the stream, and the rest of the frame goes with it.
void MessageReader::OnMessages(int frameEnd) {
  ByteStream& stream = *m_ByteStream;
  // Most frames hold a single push: a short size that reaches the frame's end, and the push type.
  const int body = PACKAGE_LEN + 1;
  const uint8_t size = stream.At(PACKAGE_LEN);
  // For a body of 20 bytes frameEnd is 25, and a size byte of 19 equals 25 - 6. The marker is
  // excluded because a longer size field follows it, and the minimum size keeps the type byte
  // inside the frame.
  if (size == frameEnd - body && size != ByteStream::c_LongSizeMarker && size >= c_TypeWidth &&
      stream.At(body) == c_PushType) {
    stream.set_readpos(body + c_TypeWidth);
    return OnPush({PACKAGE_LEN, body, size}, frameEnd);
  }
  while (stream.writepos() == frameEnd && stream.readpos() != frameEnd) {
    if (stream.readpos() > frameEnd) {
      XLogger::ERROR_Format("MessageReader::OnMessages() 消息处理异常序列化错误 readpos={0} writepos={1}",
                            stream.readpos(), frameEnd);
      return m_Listener.OnMalformedFrame("");
    }
    if (!OnMessage(frameEnd)) return;
  }
}

bool MessageReader::OnMessage(int frameEnd) {
  ByteStream& stream = *m_ByteStream;
  const int start = stream.readpos();
  const int size = stream.ReadSize();
  const Message message{start, stream.readpos(), size};
  if (size < 0) throw Error("a message has the size {0}", size);
  // Compared with what remains, since body + size could overflow. The frame's rest is dropped
  // without telling the listener.
  if (size > frameEnd - message.body) {
    XLogger::DEBUG_Format(
        "MessageReader::OnMessages() msgSize > m_ByteStream.Length()  readpos={0}  writepos={1} msgSize={2} "
        "Length={3}",
        message.body, frameEnd, size, frameEnd - message.body);
    stream.set_readpos(start);
    return false;
  }
  // Read on, a message too short for its head would take its fields from the next one.
  if (size < c_TypeWidth) throw Error("a message has no type: its size is {0}", size);

  const uint8_t type = stream.ReadUint8();
  // The head is 1 + 4 + 1 + 5 = 11 bytes, so OnResponse can read its fields without leaving the
  // message.
  if (type == c_ResponseType && size < c_ResponseHead)
    throw Error("a response of {0} bytes is shorter than its head of {1}", size, c_ResponseHead);
  if (type == c_PushType) {
    OnPush(message, frameEnd);
  } else if (type == c_ResponseType) {
    OnResponse(message, frameEnd);
  } else {
    const std::string error =
        Format("MessageReader::OnMessages() 序列化处理消息类型不存在 msgType={0} ", type);
    XLogger::ERROR(error);
    m_Listener.OnMalformedFrame(error);
    return false;
  }
  return true;
}

void MessageReader::OnPush(const Message& message, int frameEnd) {
  ByteStream& stream = *m_ByteStream;
  // Read once, so that a callback that switches profiling cannot separate the begin call from its
  // end.
  const bool profiled = NetworkProfiler::Enabled;
  if (profiled) ProfilePush(message);
  // A failing push is only logged and the next message still runs, whereas an error from a
  // response leaves the frame.
  try {
    m_Listener.OnPush();
  } catch (const std::exception& error) {
    XLogger::ERROR(error.what());
  }
  if (stream.writepos() == frameEnd) {
    // One unread byte at the end is tolerated here; OnResponse warns about that too.
    if (stream.readpos() != message.end() && stream.readpos() != message.end() - 1) {
      XLogger::WARNING_Format(
          "MessageReader::OnMessages() 下推消息序列化异常 msgId={0} msgSize={1} handleSize={2}", m_MsgId,
          message.size, stream.readpos() - message.body);
    }
    stream.set_readpos(message.end());
  }
  if (profiled) NetworkProfiler::EndProfilerCall(m_MsgId);
}

// Peeks at the id, two bytes and a size, as far as the message holds them.
void MessageReader::ProfilePush(const Message& message) {
  ByteStream& stream = *m_ByteStream;
  const int payload = stream.readpos();
  const auto peekSize = [&] {
    const int left = message.end() - stream.readpos();
    // The first byte tells the field's width, so it may be looked at only when at least one byte
    // is left.
    const bool fits = left >= 1 && left >= ByteStream::WidthOfSize(stream.At(stream.readpos()));
    return fits ? stream.ReadSize() : -1;
  };
  m_MsgId = peekSize();
  stream.set_readpos(std::min(stream.readpos() + c_SkippedInPush, message.end()));
  // Called for its effect on the read position, which enters the size reported below.
  peekSize();
  NetworkProfiler::BeginProfilerCall(m_MsgId, message.size + (stream.readpos() - message.start) - 4);
  // The listener reads the id itself, so the payload must look untouched.
  stream.set_readpos(payload);
}

void MessageReader::OnResponse(const Message& message, int frameEnd) {
  ByteStream& stream = *m_ByteStream;
  const int sendId = m_MsgId = stream.ReadInt32();
  const uint8_t state = stream.ReadUint8();
  stream.set_readpos(stream.readpos() + c_SkippedInResponse);
  if (state != c_NormalState && state != c_ErrorState) {
    // Its payload is nobody's to read: taken as messages, it could pose as pushes.
    stream.set_readpos(message.end());
    if (state == c_SilentState) return;
    return XLogger::ERROR_Format("MessageReader::OnMessages() 序列化处理消息回调状态不存在 state={0} ",
                                 state);
  }

  NetworkProfiler::BeginProfilerInvokeResponse(sendId, message.size + (stream.readpos() - message.start) - 6);
  m_Listener.OnResponse(state, sendId);
  if (stream.writepos() == frameEnd && stream.readpos() != message.end()) {
    XLogger::WARNING_Format(
        "MessageReader::OnMessages() 回调消息序列化异常 msgId={0} msgSize={1} handleSize={2}", sendId,
        message.size, stream.readpos() - message.body);
    stream.set_readpos(message.end());
  }
  NetworkProfiler::EndProfilerInvoke(sendId);
}

}  // namespace waystone
