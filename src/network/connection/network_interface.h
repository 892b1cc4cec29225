#pragma once

#include <memory>
#include <string>

#include "network/connection/network_event.h"
#include "network/connection/socket.h"
#include "network/serialization/byte_stream.h"

namespace waystone {

class NetworkReceiver;
class NetworkSender;

/// Takes what a connection's server sends: the network manager, which hands itself to the
/// connections it makes.
class MessageListener {
 public:
  virtual void OnResponse(int state, int sendId) = 0;
  virtual void OnPush() = 0;

 protected:
  ~MessageListener() = default;
};

/// One TCP connection to a game server, made for one connect. Main thread only: what its workers
/// find out arrives through its event queue. Any handler may close, reset or drop it.
class NetworkInterface : public std::enable_shared_from_this<NetworkInterface> {
 public:
  /// Responses and pushes go to the listener, which stays until ForgetListener.
  explicit NetworkInterface(MessageListener* listener = nullptr) : m_Listener(listener) { Reset(); }
  NetworkInterface(const NetworkInterface&) = delete;
  ~NetworkInterface();

  /// The outcome arrives as a CONNECT event. A host name is resolved here, blocking; one that cannot
  /// be is an error to the caller.
  void Connect(const std::string& ip, int port);
  /// Queues the stream's unread bytes as one frame.
  bool Send(const ByteStream& stream);
  /// Delivers the events, then reads the socket.
  void Update();
  bool Valid() const { return m_Socket && m_Socket->isConnected(); }
  /// With `dispatch`, the first close posts DISCONNECTED.
  void Close(bool dispatch);
  /// Forgets everything, handlers too, and posts nothing.
  void Reset();
  /// Has the connection closed at the next delivery, with this error.
  void PostDisconnect(std::string error);

  /// Null once forgotten: a response or push that arrives then is an error of the frame.
  MessageListener* listener() const { return m_Listener; }
  /// For a listener that goes while the connection may stay.
  void ForgetListener() { m_Listener = nullptr; }

  const std::shared_ptr<Socket>& socket() const { return m_Socket; }
  const std::shared_ptr<ConnectionEvents>& netEvent() const { return m_Event; }
  const std::shared_ptr<NetworkReceiver>& networkReceiver() const { return m_NetworkReceiver; }
  bool isDispose() const { return m_IsDispose; }
  bool isConnecting() const { return m_Socket && m_Socket->isConnecting(); }
  bool connected() const { return m_Socket && m_Socket->hasConnected(); }
  const std::string& remoteAddress() const { return m_RemoteAddress; }
  int remotePort() const { return m_RemotePort; }

 private:
  void OnConnectInternal(const ConnectionEventData& data);
  void OnCloseInternal(const ConnectionEventData& data);
  void DropSocket();

  static inline int s_LastId = 0;

  /// Tells connections apart in the log.
  const int m_Id = ++s_LastId;
  const std::shared_ptr<ConnectionEvents> m_Event = std::make_shared<ConnectionEvents>();
  MessageListener* m_Listener;
  std::shared_ptr<Socket> m_Socket;
  std::shared_ptr<NetworkSender> m_NetworkSender;
  std::shared_ptr<NetworkReceiver> m_NetworkReceiver;
  std::string m_RemoteAddress = "127.0.0.1";
  int m_RemotePort = 0;
  std::string m_DisconnectError;
  bool m_IsDispose = false;
  bool m_HandlersAdded = false;
};

}  // namespace waystone
