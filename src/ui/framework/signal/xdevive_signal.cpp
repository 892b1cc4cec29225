/*
 * Ties a `ServerPing` to a script callback. `CreatePing` sets up both and `StartPing` may then be
 * called repeatedly, each time replacing the routine that polls for the answer. `CleanPing` drops
 * everything, after which `StartPing` does nothing until the next `CreatePing`.
 */
#include "ui/framework/signal/xdevive_signal.h"

#include "engine/device/device.h"
#include "network/connection/network_interface.h"
#include "network/network_manager.h"

namespace waystone {

void XDeviveSignal::CreatePing(Callback<void(int)> callback) {
  const Handle<NetworkManager> manager = NetworkManager::Instance();
  const auto connection = manager ? manager->activeNetworkInterface() : nullptr;
  if (!connection || connection->remoteAddress().empty() || !callback) return;
  s_ping = std::make_shared<ServerPing>(connection->remoteAddress(), connection->socket());
  s_callback = std::move(callback);
}

void XDeviveSignal::StartPing() {
  if (!s_ping) return;
  // The callback is set and cleared together with `s_ping`, so it can be called once the ping is
  // known to exist.
  if (Device::reachability() == Reachability::None) return s_callback(0);
  // The earlier routine polls the same ping, so it is stopped before the restart; otherwise both
  // would report the new answer.
  routineId.Stop();
  s_ping->Start();
  routineId = StartRoutine(PingRoutine(s_ping, s_callback, s_timeout));
}

// A ping that never answers is reported after timeout x 10 + 2 polls.
Routine XDeviveSignal::PingRoutine(std::shared_ptr<ServerPing> ping, Callback<void(int)> callback,
                                   int timeout) {
  // Widened, so that any timeout a script sets counts its polls without overflow.
  const int64_t limit = int64_t{timeout} * c_PollsPerSecond;
  for (int64_t polls = 0;; ++polls) {
    if (ping->isDone()) {
      callback(ping->time());
      co_await NextFrame();
      co_return;
    }
    co_await RealSeconds(c_PollInterval);
    // With a timeout of 2 the limit is 20, first passed when `polls` is 21. That is the 22nd poll,
    // after about 2.2 seconds, and `time()` is still -1.
    if (polls > limit) {
      callback(ping->time());
      co_return;
    }
  }
}

void XDeviveSignal::CleanPing() {
  routineId.Stop();
  routineId = {};
  s_ping = nullptr;
  s_callback = nullptr;
}

void XDeviveSignal::OnDestroy() {
  s_ping = nullptr;
  s_callback = nullptr;
}

}  // namespace waystone
