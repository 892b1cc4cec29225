#pragma once

#include <string>

namespace waystone {

/// The network settings, which the scripts may change. Main thread only.
struct NetworkDefine {
  /// Read at each connect. The second is also the length of a connection's send ring.
  static inline int RecvBufferSize = 65536;
  static inline int SendBufferSize = 8192;
  /// In seconds; read once, when the network manager is first used.
  static inline int HeartbeatTimeout = 15;

  // For the scripts' own use.
  static inline int NetworkReceiverDelay = 0;
  static inline bool testlog = true;
  static inline std::string logsPath = "logs/networkMessage.log";
};

}  // namespace waystone
