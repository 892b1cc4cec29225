/*
 * Registers the network manager, its connections and the network settings with the reflection
 * registry, under names that begin with "Network.". A script starts from the manager's Instance,
 * reaches the login, gate or active connection through its properties, and hears of events through
 * callback fields. The parts below a connection are exposed more narrowly than the connection
 * itself.
 */
#include "engine/reflect/describe.h"
#include "engine/script/inline.h"
#include "network/connection/network_receiver.h"
#include "network/network_define.h"
#include "network/network_manager.h"

namespace waystone {

BINDINGS(Network) {
  using InterfaceType = NetworkManager::InterfaceType;

  // Names that differ only in the case of the first letter are different members: onMessage and
  // onMessageInvoke are fields, OnMessage and OnMessageInvoke are methods. The connections are
  // properties with a getter alone, so a script can use them but not replace them. The two null
  // defaults of NetworkInvoke let a caller leave out its last two arguments.
  registry.Class<NetworkManager, Component>("Network.NetworkManager")
      .StaticProperty("Instance", &NetworkManager::Instance)
      .StaticField("leaveTime", &NetworkManager::leaveTime)
      .Property("activeNetworkInterface", &NetworkManager::activeNetworkInterface)
      .Property("loginNetworkInterface", &NetworkManager::loginNetworkInterface)
      .Property("gateNetworkInterface", &NetworkManager::gateNetworkInterface)
      .Field("onConnectEvent", &NetworkManager::onConnectEvent)
      .Field("onErrorEvent", &NetworkManager::onErrorEvent)
      .Field("onDisconnectedEvent", &NetworkManager::onDisconnectedEvent)
      .Field("onSendInvalid", &NetworkManager::onSendInvalid)
      .Field("onMessageInvoke", &NetworkManager::onMessageInvoke)
      .Field("onMessage", &NetworkManager::onMessage)
      .Field("onApplicationPause", &NetworkManager::onApplicationPause)
      .Method("ConnectLogin", &NetworkManager::ConnectLogin, Outward)
      .Method("ConnectGate", &NetworkManager::ConnectGate, Outward)
      .Method("IsConnecting", &NetworkManager::IsConnecting)
      .Method("NetworkInvoke", Inline<&NetworkManager::NetworkInvoke>, Defaults(nullptr, nullptr))
      .Method("HeartbeatTimeOut", &NetworkManager::HeartbeatTimeOut)
      .Method("OnMessageInvoke", &NetworkManager::OnMessageInvoke)
      .Method("OnMessage", &NetworkManager::OnMessage)
      .Method("Reset", &NetworkManager::Reset)
      .Method("OnDisable", &NetworkManager::OnDisable);

  // The two values are registered by name, so a new enumerator in C++ stays unknown to scripts
  // until it gets a line here.
  registry.Enum<InterfaceType>("Network.NetworkManager.InterfaceType")
      .Value("LOGIN", InterfaceType::LOGIN)
      .Value("GATE", InterfaceType::GATE);

  // No constructor is registered, so scripts get a connection from the manager and do not make
  // their own. Its state is given through getters alone and changes through the methods, such as
  // Connect, Close and Reset.
  registry.Class<NetworkInterface>("Network.NetworkInterface")
      .Property("socket", &NetworkInterface::socket)
      .Property("netEvent", &NetworkInterface::netEvent)
      .Property("networkReceiver", &NetworkInterface::networkReceiver)
      .Property("connected", &NetworkInterface::connected)
      .Property("isConnecting", &NetworkInterface::isConnecting)
      .Property("isDispose", &NetworkInterface::isDispose)
      .Property("remoteAddress", &NetworkInterface::remoteAddress)
      .Property("remotePort", &NetworkInterface::remotePort)
      .Method("Connect", &NetworkInterface::Connect, Outward)
      .Method("Send", &NetworkInterface::Send)
      .Method("Update", &NetworkInterface::Update)
      .Method("Valid", &NetworkInterface::Valid)
      .Method("Close", &NetworkInterface::Close)
      .Method("Reset", &NetworkInterface::Reset);

  // Scripts may look at the parts of a connection, but only the connection drives them.
  registry.Class<Socket>("Network.Socket")
      .Property("isConnected", &Socket::isConnected)
      .Method("ToString", &Socket::ToString);
  // Registered without members, so a script can hold one but has nothing to call on it. The
  // registered name differs from the C++ class name, and a lookup needs the registered one.
  registry.Class<ConnectionEvents>("Network.NetworkEvent");
  registry.Class<NetworkReceiver>("Network.NetworkReceiver");

  // The one class here with a constructor, so scripts can build an event themselves. They can fill
  // in its error, since that field is not marked read-only.
  registry.Class<NetworkEventData>("Network.NetworkEventData")
      .Constructor<>()
      .Field("error", &NetworkEventData::error)
      .Method("ToString", &NetworkEventData::ToString);

  // The fields are static and bound by address, so a read gives the present value and not a copy
  // made at registration. One value serves the whole program, and none is marked read-only: a
  // change made by one script is seen by the others.
  registry.Class<NetworkDefine>("Network.NetworkDefine")
      .StaticField("RecvBufferSize", &NetworkDefine::RecvBufferSize)
      .StaticField("SendBufferSize", &NetworkDefine::SendBufferSize)
      .StaticField("HeartbeatTimeout", &NetworkDefine::HeartbeatTimeout)
      .StaticField("NetworkReceiverDelay", &NetworkDefine::NetworkReceiverDelay)
      .StaticField("testlog", &NetworkDefine::testlog)
      .StaticField("logsPath", &NetworkDefine::logsPath);
}

}  // namespace waystone
