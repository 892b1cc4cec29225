#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace waystone {

class Socket;

/// One round trip to the game server, measured anew by each `Start`. It sends an echo request over an
/// unprivileged ICMP socket where the system allows one; elsewhere it reads the round trip that the
/// kernel keeps for the live connection to that server. Nothing is spawned and nothing blocks: the
/// answer is picked up when `isDone` is asked. Main thread only.
class ServerPing {
 public:
  /// An IPv4 address as text; `connection` stands in where echo requests may not be sent.
  ServerPing(std::string address, std::weak_ptr<Socket> connection);
  ServerPing(const ServerPing&) = delete;
  ~ServerPing();

  /// Forgets an answer before, and asks again. The answer can come from the next frame on.
  void Start();
  /// Whether the answer has come; reads it when it has.
  bool isDone();
  /// In whole milliseconds, rounded up so that an answer never reads as 0; -1 until done.
  int time() const { return m_Time; }
  const std::string& address() const { return m_Address; }
  /// Whether it sends echo requests, rather than reading the connection's.
  bool usesEcho() const { return m_Descriptor >= 0; }

 private:
  void SendEcho();
  bool ReadEcho();
  void Finish(std::chrono::nanoseconds roundTrip);

  const std::string m_Address;
  const std::weak_ptr<Socket> m_Connection;
  int m_Descriptor = -1;
  uint16_t m_Sequence = 0;
  std::chrono::system_clock::time_point m_SentAt;
  int m_StartFrame = -1;
  bool m_Done = false;
  int m_Time = -1;
};

}  // namespace waystone
