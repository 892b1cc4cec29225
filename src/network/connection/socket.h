#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace waystone {

/// An IPv4 TCP socket that the main thread and the workers share. Close ends the traffic and wakes a
/// blocked worker, but the descriptor goes only with the last owner, so none is closed under a
/// worker. Failures are thrown as Error.
class Socket {
 public:
  /// The first IPv4 address of a host, as text. Blocks.
  static std::string Resolve(const std::string& host);

  Socket(std::string address, int port, int receiveBufferSize, int sendBufferSize);
  Socket(const Socket&) = delete;
  ~Socket();

  /// Blocks until the peer answers or the socket is closed.
  void Connect();
  /// Blocks until some of the bytes are out, for five seconds at most, and says how many. `more`
  /// follows `bytes` on the wire and goes in the same call, so a run split in two costs one send.
  size_t Send(std::span<const uint8_t> bytes, std::span<const uint8_t> more = {}) const;
  /// Never blocks. 0 when nothing has arrived; nothing once the peer has ended its side.
  std::optional<size_t> Receive(std::span<uint8_t> bytes) const;
  bool PollWritable() const;
  /// After a failure: it no longer counts as connected.
  void MarkBroken() { m_Broken = true; }
  void Close();

  bool isConnecting() const { return m_Connecting; }
  /// Whether Connect succeeded, whatever happened since.
  bool hasConnected() const { return m_Connected; }
  bool isConnected() const { return m_Connected && !m_Broken && !m_Closed; }
  bool isClosed() const { return m_Closed; }
  /// "address:port"
  std::string ToString() const;
  /// The kernel's smoothed estimate of the round trip to the peer, in microseconds; none before a
  /// connect or when the system does not say.
  std::optional<uint32_t> roundTripMicroseconds() const;

 private:
  void SetOption(int level, int name, const auto& value) const;
  void WaitForPeer() const;
  bool PollWritable(int milliseconds) const;

  const std::string m_Address;
  const int m_Port;
  const int m_Descriptor;
  std::atomic<bool> m_Connecting = true;
  std::atomic<bool> m_Connected = false;
  std::atomic<bool> m_Broken = false;
  std::atomic<bool> m_Closed = false;
};

}  // namespace waystone
