#pragma once

#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"
#include "network/network_define.h"

namespace waystone {

/// Lies beside the network manager. It sends a request every second, and reports a server that has
/// answered none, of any kind, for too long. Pushes do not count.
class NetworkHeartbeat : public Component {
 public:
  /// Starts the loop, which runs until the connection is invalid at a tick or times out.
  void Reset();
  void OnResponse() { m_TickResponeTime = Time::preciseRealTime(); }

 private:
  void Loop();
  void NetSend();

  const float m_Timeout = static_cast<float>(NetworkDefine::HeartbeatTimeout);
  double m_TickResponeTime = Time::preciseRealTime();
};

}  // namespace waystone
