#pragma once

#include <memory>
#include <span>
#include <string>

#include "network/serialization/byte_stream.h"

namespace waystone {

/// Gathers the bytes from a server into frames, splits those into messages and hands each on. Its
/// stream becomes the scripts' receive stream, so they read payloads straight out of the frame.
/// Main thread only.
///
///     frame     a byte that is ignored, the body's length (32 bits), then messages back to back
///     message   its size, its type (1 response, 4 push), then by type:
///     response  send id (32 bits), state, 5 bytes that are skipped, payload
///     push      payload, which begins with the message id as a size
class MessageReader {
 public:
  static constexpr int PACKAGE_LEN = 5;

  /// The connection that is being read.
  class Listener {
   public:
    virtual void OnResponse(int state, int sendId) = 0;
    virtual void OnPush() = 0;
    /// Both end the connection: the first for an error raised while a frame was read or handled,
    /// the second for a frame that makes no sense. Its text may be empty.
    virtual void OnReceiveError(const std::string& error) = 0;
    virtual void OnMalformedFrame(const std::string& error) = 0;
    /// False once a callback has closed or reset the connection. A plain flag: the reader asks
    /// after every frame.
    bool IsOpen() const { return m_Open; }

   protected:
    ~Listener() = default;
    void MarkClosed() { m_Open = false; }

   private:
    bool m_Open = true;
  };

  explicit MessageReader(Listener& listener);

  /// Takes whatever has arrived. False when no frame can follow: the framing is lost, or the
  /// connection is no longer open.
  bool Feed(std::span<const uint8_t> bytes);
  bool isInsideBody() const { return m_MsgLen > 0; }

 private:
  struct Message {
    int start;
    /// Behind the size field.
    int body;
    int size;
    int end() const { return body + size; }
  };

  /// Reads the frames that have arrived whole where they lie, one after the other, and takes them
  /// from `bytes`. Stops at the first that has not, or that takes the long way for its error, and
  /// when a frame's handling has closed the connection. False when it took none.
  bool TakeWholeFrames(std::span<const uint8_t>& bytes);
  /// The length of the frame at the front of `bytes` when it lies there whole and fits the stream;
  /// 0 for any other.
  int WholeFrameLength(std::span<const uint8_t> bytes) const;
  /// Moves bytes into the frame until it holds `wanted`. False while it holds fewer.
  bool Fill(std::span<const uint8_t>& bytes, int wanted);
  void BeginBody();
  // Inlined: every push passes through these, and the calls cost as much as their work.
  [[gnu::always_inline]] inline void FinishFrame();
  [[gnu::always_inline]] inline void OnMessages(int frameEnd);
  /// False when the rest of the frame is to be dropped.
  [[gnu::always_inline]] inline bool OnMessage(int frameEnd);
  [[gnu::always_inline]] inline void OnPush(const Message& message, int frameEnd);
  void OnResponse(const Message& message, int frameEnd);
  void ProfilePush(const Message& message);

  Listener& m_Listener;
  const std::shared_ptr<ByteStream> m_ByteStream = std::make_shared<ByteStream>();
  /// The length of the body being read; 0 while a header is awaited.
  int m_MsgLen = 0;
  /// How much of the frame, header included, has arrived.
  int m_ExpectSize = 0;
  /// For the warnings: the id of the last response, or profiled push, of this frame.
  int m_MsgId = -1;
  bool m_FramingIsLost = false;
};

}  // namespace waystone
