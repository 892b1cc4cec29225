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
    /// False once a callback has closed or reset the connection.
    virtual bool IsOpen() const = 0;

   protected:
    ~Listener() = default;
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

  /// A frame that has arrived whole is read where it lies, in one step. False, taking nothing, for
  /// any other.
  bool TakeWholeFrame(std::span<const uint8_t>& bytes);
  /// Moves bytes into the frame until it holds `wanted`. False while it holds fewer.
  bool Fill(std::span<const uint8_t>& bytes, int wanted);
  void BeginBody();
  void FinishFrame();
  void OnMessages(int frameEnd);
  // Inlined: a push passes through both, and the calls cost as much as their work.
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
