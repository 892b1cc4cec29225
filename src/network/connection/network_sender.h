#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/base/prefetch.h"
#include "engine/base/text.h"
#include "network/connection/network_event.h"
#include "network/connection/socket.h"

namespace waystone {

/// A connection's send ring. The main thread copies frames in; at most one worker at a time writes
/// them to the socket. The worker holds the sender, the socket and the queue, never the connection,
/// which may be gone before it is done.
class NetworkSender : public std::enable_shared_from_this<NetworkSender> {
 public:
  NetworkSender(std::shared_ptr<Socket> socket, std::shared_ptr<ConnectionEvents> events, int ringLength);

  /// A frame that does not fit ends the connection, and gives false, as does every later one.
  bool Send(std::span<const uint8_t> frame);

 private:
  bool ClaimWorker();
  void StartWorker();
  void AsyncSend();
  void SendQueued();

  /// Apart, so that the main thread's queuing and the worker's sending do not take each other's
  /// cache line with every frame.
  const std::shared_ptr<Socket> m_Socket;
  const std::shared_ptr<ConnectionEvents> m_Event;
  /// Holds at most its length less one byte.
  Bytes m_Buffer;
  // Bytes queued and bytes sent so far. Only the main thread writes the first, only the worker the second.
  alignas(c_CacheLineBytes) std::atomic<uint64_t> _wpos = 0;
  /// Main thread only.
  bool m_Overflowed = false;
  alignas(c_CacheLineBytes) std::atomic<uint64_t> _spos = 0;
  /// Stays set after a failure, so that nothing more is sent.
  alignas(c_CacheLineBytes) std::atomic<bool> _sending = false;
  /// Set by the main thread for the worker that it starts, which takes it.
  std::shared_ptr<NetworkSender> m_WorkerHold;
};

}  // namespace waystone
