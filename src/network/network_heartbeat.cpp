/*
 * Measures the server's silence on a one-second timer that each tick books anew, until a tick
 * finds no valid connection or reports a timeout to the manager.
 */
#include "network/network_heartbeat.h"

#include "core/logging/xlogger.h"
#include "network/network_manager.h"

namespace waystone {
namespace {

constexpr float c_Interval = 1;

}  // namespace

void NetworkHeartbeat::Reset() {
  OnResponse();
  Loop();
}

void NetworkHeartbeat::Loop() {
  // Cancelling first leaves a single chain of ticks when Reset comes during a running loop.
  CancelCalls();
  CallAfter(c_Interval, {this, &NetworkHeartbeat::NetSend});
}

void NetworkHeartbeat::NetSend() {
  const Handle<NetworkManager> manager = GetComponent<NetworkManager>();
  const NetworkManager::Connection connection = manager ? manager->activeNetworkInterface() : nullptr;
  if (!connection || !connection->Valid()) return;

  const int silence = Truncate(Time::preciseRealTime() - m_TickResponeTime);
  // Whole seconds are compared: with a limit of 15, a silence of 15.9 counts as 15 and passes,
  // while 16 is too long.
  if (static_cast<float>(silence) > m_Timeout) {
    XLogger::ERROR_Format("NetworkHeartbeat::NetSend() timeout={0}  out={1}", m_Timeout, silence);
    return manager->HeartbeatTimeOut();
  }
  manager->NetworkInvoke("IKeepActive", "keepActive", {this, &NetworkHeartbeat::OnResponse}, nullptr);
  Loop();
}

}  // namespace waystone
