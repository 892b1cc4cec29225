#pragma once

#include <array>

#include "network/connection/message_reader.h"
#include "network/connection/network_interface.h"

namespace waystone {

/// Reads a connection's socket once a frame and routes what arrives to the connection's listener.
/// Main thread only. Whoever calls Update keeps it and the connection alive meanwhile.
class NetworkReceiver final : MessageReader::Listener {
 public:
  explicit NetworkReceiver(NetworkInterface& networkInterface) : m_NetworkInterface(networkInterface) {}

  void Update();
  /// The connection has let go of it.
  void Dispose() { MarkClosed(); }

 private:
  void ProcessNotThread();
  MessageListener& Listener() const {
    if (MessageListener* listener = m_NetworkInterface.listener()) [[likely]]
      return *listener;
    ThrowListenerGone();
  }
  [[noreturn, gnu::noinline]] static void ThrowListenerGone();

  void OnResponse(int state, int sendId) override;
  void OnPush() override;
  void OnReceiveError(const std::string& error) override;
  void OnMalformedFrame(const std::string& error) override;

  NetworkInterface& m_NetworkInterface;
  MessageReader m_MessageReader{*this};
  /// One system call takes many small frames at once.
  std::array<uint8_t, 65536> m_Inbox;
  bool m_Reading = false;
};

}  // namespace waystone
