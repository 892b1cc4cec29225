#pragma once

#include "engine/objects/component.h"
#include "engine/objects/routine.h"
#include "ui/framework/signal/server_ping.h"

namespace waystone {

/// A latency indicator: measures the round trip to the game server of the active connection and hands
/// the milliseconds to a script callback; 0 when the device is offline, -1 when no answer came within
/// `Timeout` seconds.
///
///   signal:CreatePing(function(ms) bars:Show(ms) end)
///   signal:StartPing()   -- again for each new measurement
class XDeviveSignal : public Component {
 public:
  int Timeout() const { return s_timeout; }
  /// 0 or less is ignored.
  void set_Timeout(int seconds) {
    if (seconds > 0) s_timeout = seconds;
  }

  /// Does nothing without an active connection, without its address or without a callback.
  void CreatePing(Callback<void(int)> callback);
  void StartPing();
  void CleanPing();

 protected:
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  static constexpr float c_PollInterval = 0.1f;
  static constexpr int c_PollsPerSecond = 10;

  static Routine PingRoutine(std::shared_ptr<ServerPing> ping, Callback<void(int)> callback, int timeout);

  int s_timeout = 2;
  std::shared_ptr<ServerPing> s_ping;
  Callback<void(int)> s_callback;
  Routine routineId;
};

}  // namespace waystone
