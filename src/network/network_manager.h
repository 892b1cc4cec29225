#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/objects/scene_object.h"
#include "network/connection/network_interface.h"

namespace waystone {

class NetworkHeartbeat;

/// The scripts' way to the game servers: first the login server, then the gate. It drives the one
/// active connection, routes responses by send id, and never reconnects by itself. Main thread only.
///
/// Any callback may connect, reset or change callbacks. An error in one is logged, except that one
/// in `onMessageInvoke` or in a request's action also ends the connection.
class NetworkManager : public Component, private MessageListener {
 public:
  enum class InterfaceType { LOGIN, GATE };
  using Action = Callback<void()>;
  using ConnectionCallback = Callback<void(InterfaceType, ConnectionEventData)>;
  using Connection = std::shared_ptr<NetworkInterface>;

  /// Empty once the game is shutting down.
  static Handle<NetworkManager> Instance();

  /// Leaves a gate connection open, but no longer drives it.
  void ConnectLogin(const std::string& ip, int port);
  void ConnectGate(const std::string& ip, int port);
  /// Whether the active connection's connect has succeeded.
  bool IsConnecting() const { return m_ActiveNetworkInterface && m_ActiveNetworkInterface->connected(); }
  /// Drops every connection without an event.
  void Reset();
  /// The closing step: closes every connection with an event.
  void OnDisable() override;

  /// Sends the written arguments; the response goes to the action for its state, if there is one.
  void NetworkInvoke(std::string_view interface, std::string_view operation, Action normalAction,
                     Action errorAction);
  void OnMessageInvoke(int state, int sendId);
  void OnMessage() { onMessage(); }
  /// Tells the scripts; the socket stays open.
  void HeartbeatTimeOut();

  Connection activeNetworkInterface() const { return m_ActiveNetworkInterface; }
  Connection loginNetworkInterface() const { return m_LoginNetworkInterface; }
  Connection gateNetworkInterface() const { return m_GateNetworkInterface; }

  ConnectionCallback onConnectEvent;
  ConnectionCallback onErrorEvent;
  ConnectionCallback onDisconnectedEvent;
  /// At most once in six seconds.
  Action onSendInvalid;
  /// With the state and the send id, for responses that no action takes.
  Callback<void(int, int)> onMessageInvoke = [](int, int) {};
  Action onMessage = [] {};
  /// On pausing, and a second after resuming; only while there is an active connection.
  Callback<void(bool)> onApplicationPause;

  /// Seconds from the last pause to the callback after it.
  static inline float leaveTime = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;
  void OnResponse(int state, int sendId) override { OnMessageInvoke(state, sendId); }
  void OnPush() override { OnMessage(); }

  void Activate(Connection& role, const std::string& ip, int port);
  void OnConnected(const ConnectionEventData& data);
  void Tell(const ConnectionCallback& callback, const ConnectionEventData& data) const;
  Routine TellResumed();

  static inline Handle<NetworkManager> m_Instance;

  Connection m_LoginNetworkInterface;
  Connection m_GateNetworkInterface;
  Connection m_ActiveNetworkInterface;
  std::unordered_map<int, Action> m_NormalActions;
  std::unordered_map<int, Action> m_ErrorActions;
  Handle<NetworkHeartbeat> m_NetworkHeartbeat;
  float m_LastLeaveTime = 0;
};

}  // namespace waystone
