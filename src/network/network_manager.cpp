/*
 * Keeps a login and a gate connection and drives the one activated last. Activate creates a
 * connection, hooks up its events and connects it; OnUpdate then runs only the active one.
 * NetworkInvoke files a request's actions under its send id, and OnMessageInvoke hands the
 * response to the matching action or else to the scripts' callback. Each response also refreshes
 * the heartbeat, which calls HeartbeatTimeOut when the silence lasts too long.
 */
#include "network/network_manager.h"

#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "network/network_heartbeat.h"
#include "network/serialization/lua_serialization.h"

namespace waystone {
namespace {

constexpr int c_NormalState = 0;
constexpr int c_ErrorState = 2;
constexpr float c_ResumeDelay = 1;

// The role is emptied before the reset, so that whatever the reset sets off finds it free; the
// local pointer keeps the connection alive until the call is done.
void ResetAndForget(NetworkManager::Connection& role) {
  if (const auto connection = std::exchange(role, nullptr)) connection->Reset();
}

}  // namespace

Handle<NetworkManager> NetworkManager::Instance() {
  if (!m_Instance && Frame::isPlaying())
    m_Instance = SceneObject::CreateService("Network").AddComponent<NetworkManager>();
  return m_Instance;
}

void NetworkManager::OnWake() { m_NetworkHeartbeat = sceneObject().AddComponent<NetworkHeartbeat>(); }

void NetworkManager::ConnectLogin(const std::string& ip, int port) {
  Activate(m_LoginNetworkInterface, ip, port);
}

void NetworkManager::ConnectGate(const std::string& ip, int port) {
  ResetAndForget(m_LoginNetworkInterface);
  Activate(m_GateNetworkInterface, ip, port);
}

void NetworkManager::Activate(Connection& role, const std::string& ip, int port) {
  ResetAndForget(role);
  m_ActiveNetworkInterface = role = std::make_shared<NetworkInterface>(static_cast<MessageListener*>(this));
  // By handle: a script may keep the connection for longer than the manager lives.
  const auto listen = [&, self = Handle(this)](NetworkEventType type, auto handler) {
    // Copies the handle and the handler, since it outlives this call; once the manager is gone,
    // the event is dropped.
    role->netEvent()->Add(type, [=](const ConnectionEventData& data) { self ? handler(data) : void(); });
  };
  listen(NetworkEventType::CONNECT, [this](const auto& data) { OnConnected(data); });
  listen(NetworkEventType::DISCONNECTED, [this](const auto& data) { Tell(onDisconnectedEvent, data); });
  listen(NetworkEventType::ERROR, [this](const auto& data) { Tell(onErrorEvent, data); });
  // Comes after the listeners, so that no outcome can arrive before there is someone to hear it.
  role->Connect(ip, port);
}

void NetworkManager::OnConnected(const ConnectionEventData& data) {
  // An empty error means success. A failed connect is still told to the scripts through
  // onConnectEvent, but starts no heartbeat.
  if (data->error.empty() && m_NetworkHeartbeat) m_NetworkHeartbeat->Reset();
  Tell(onConnectEvent, data);
}

void NetworkManager::Tell(const ConnectionCallback& callback, const ConnectionEventData& data) const {
  const bool isLogin = m_ActiveNetworkInterface == m_LoginNetworkInterface;
  Guarded([&] { callback(isLogin ? InterfaceType::LOGIN : InterfaceType::GATE, data); });
}

void NetworkManager::HeartbeatTimeOut() { Tell(onDisconnectedEvent, MakeEventData("HeartbeatTimeOut")); }

void NetworkManager::OnUpdate() {
  if (m_ActiveNetworkInterface) m_ActiveNetworkInterface->Update();
}

void NetworkManager::NetworkInvoke(std::string_view interface, std::string_view operation,
                                   Action normalAction, Action errorAction) {
  // The id is read and the actions are filed before sending, so that they are in place when the
  // answer comes. A null action is not filed: the heartbeat passes none for errors, so an error
  // answer to it goes to onMessageInvoke. An id that is already filed keeps its earlier action.
  const int sendId = LuaSerialization::messageSendId();
  if (normalAction) m_NormalActions.try_emplace(sendId, std::move(normalAction));
  if (errorAction) m_ErrorActions.try_emplace(sendId, std::move(errorAction));
  LuaSerialization::Send(interface, operation);
}

void NetworkManager::OnMessageInvoke(int state, int sendId) {
  if (m_NetworkHeartbeat) m_NetworkHeartbeat->OnResponse();
  auto* actions = state == c_NormalState  ? &m_NormalActions
                  : state == c_ErrorState ? &m_ErrorActions
                                          : nullptr;
  // States other than 0 and 2 have no table, so a response with state 1 goes to the scripts even
  // if its send id is filed.
  if (!actions || !actions->contains(sendId)) return onMessageInvoke(state, sendId);
  // Only this action goes: the other still waits for an answer of its own state.
  const Action action = std::move(actions->at(sendId));
  // Erased before it runs, so that the action may send new requests and change the map.
  actions->erase(sendId);
  action();
}

void NetworkManager::Reset() {
  m_ActiveNetworkInterface = nullptr;
  ResetAndForget(m_LoginNetworkInterface);
  ResetAndForget(m_GateNetworkInterface);
  LuaSerialization::Resert();
}

// The active connection stays, so that a manager that goes on running delivers its DISCONNECTED.
void NetworkManager::OnDisable() {
  for (Connection* role : {&m_LoginNetworkInterface, &m_GateNetworkInterface}) {
    if (const Connection connection = std::exchange(*role, nullptr)) connection->Close(true);
  }
}

void NetworkManager::OnDestroy() {
  // A script may keep a connection, which no longer has anyone to hand what arrives to.
  for (const Connection& role : {m_LoginNetworkInterface, m_GateNetworkInterface, m_ActiveNetworkInterface}) {
    // The active connection is listed too, because after an earlier OnDisable it may be held by
    // neither role. One that is listed twice is merely told twice.
    if (role) role->ForgetListener();
  }
  OnDisable();
  onConnectEvent = onErrorEvent = onDisconnectedEvent = nullptr;
  onSendInvalid = onMessage = nullptr;
  onMessageInvoke = nullptr;
  onApplicationPause = nullptr;
}

void NetworkManager::OnPause(bool paused) {
  if (!m_ActiveNetworkInterface) return;
  if (paused) {
    onApplicationPause(true);
    m_LastLeaveTime = Time::realTime();
  } else {
    // Restarts the count of silence, or the time spent paused could pass for a server that does
    // not answer.
    m_NetworkHeartbeat->Reset();
    StartRoutine(TellResumed());
  }
}

Routine NetworkManager::TellResumed() {
  co_await Seconds(c_ResumeDelay);
  onApplicationPause(false);
  // Includes the delay: a pause at 10 seconds and a resume at 40 give about 31.
  leaveTime = Time::realTime() - m_LastLeaveTime;
}

}  // namespace waystone
