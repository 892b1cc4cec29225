#pragma once

#include <array>

#include "network/connection/message_reader.h"

namespace waystone {

class MessageListener;
class NetworkInterface;

/// Reads a connection's socket once a frame and routes what arrives to the connection's listener.
/// Main thread only. Whoever calls Update keeps it and the connection alive meanwhile.
class NetworkReceiver final : MessageReader::Listener {
 public:
  explicit NetworkReceiver(NetworkInterface& networkInterface) : m_NetworkInterface(networkInterface) {}

  void Update();
  /// The connection has let go of it.
  void Dispose() { m_Disposed = true; }

 private:
  void ProcessNotThread();
  MessageListener& Listener() const;

  void OnResponse(int state, int sendId) override;
  void OnPush() override;
  void OnReceiveError(const std::string& error) override;
  void OnMalformedFrame(const std::string& error) override;
  bool IsOpen() const override { return !m_Disposed; }

  NetworkInterface& m_NetworkInterface;
  MessageReader m_MessageReader{*this};
  /// One system call takes many small frames at once.
  std::array<uint8_t, 65536> m_Inbox;
  bool m_Disposed = false;
  bool m_Reading = false;
};

}  // namespace waystone
