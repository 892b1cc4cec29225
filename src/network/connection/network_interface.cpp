/*
 * Runs a connection's life on the main thread and leaves the blocking connect to a pool thread.
 * The worker's outcome returns as a CONNECT event; Update delivers it, and a success creates the
 * receiver that reads the socket from then on. The sender is made at the first Send.
 * PostDisconnect queues an internal event whose handler calls Close, and that posts DISCONNECTED
 * for a later Update before it lets go of socket, receiver and sender.
 */
#include "network/connection/network_interface.h"

#include "engine/base/threads.h"
#include "network/connection/network_receiver.h"
#include "network/connection/network_sender.h"
#include "network/network_define.h"

namespace waystone {
namespace {

constexpr std::string_view c_Digits = "0123456789";

/// Whether four numbers from 0 to 255, joined by dots, stand anywhere in the text. Of the outer two
/// one digit is enough.
bool ContainsDottedQuad(std::string_view text) {
  const auto isByte = [](const std::string& part) {
    // A part that does not parse counts as 256 and so fails.
    return part.size() <= 3 && part.find_first_not_of(c_Digits) == part.npos &&
           ParseInt(part).value_or(256) <= 255;
  };
  const std::vector<std::string> parts = Split(text, '.');
  for (size_t i = 0; i + 3 < parts.size(); ++i) {
    const bool endsInDigit = !parts[i].empty() && Contains(c_Digits, {&parts[i].back(), 1});
    if (endsInDigit && isByte(parts[i + 1]) && isByte(parts[i + 2]) &&
        parts[i + 3].find_first_of(c_Digits) == 0)
      return true;
  }
  return false;
}

/// On a worker.
void OnAsyncConnect(int id, Socket& socket, ConnectionEvents& events) {
  std::string failure;
  try {
    socket.Connect();
  } catch (const Error& error) {
    failure = error.what();
  }
  // The queue also serves a later Connect, whose handlers must not get the outcome of a dropped
  // socket.
  if (socket.isClosed()) return;
  events.Dispatch(NetworkEventType::CONNECT, MakeEventData(failure));
  if (failure.empty()) {
    XLogger::DEBUG_Format("NetWorkInterface{0}::OnAsyncConnect(): connect to '{1}' succeed!", id, socket);
  } else {
    XLogger::ERROR_Format("NetWorkInterface{0}::OnAsyncConnect(), connect to '{1}' fault! error = '{2}'", id,
                          socket, failure);
  }
}

}  // namespace

NetworkInterface::~NetworkInterface() {
  XLogger::DEBUG_Format("NetworkInterface{0}::~NetworkInterface(), destructed!!!", m_Id);
  // A worker may keep the queue alive longer than this object, so the handlers that captured
  // `this` have to go.
  Reset();
}

void NetworkInterface::Connect(const std::string& ip, int port) {
  if (Valid()) throw Error("Have already connected!");
  if (!std::in_range<uint16_t>(port)) throw Error("there is no port {0}", port);
  // A name that fails to resolve throws before the old socket is dropped.
  m_RemoteAddress = ContainsDottedQuad(ip) ? ip : Socket::Resolve(ip);
  m_RemotePort = port;
  // Added once until Reset; a second Connect would otherwise run each handler twice.
  if (!std::exchange(m_HandlersAdded, true)) {
    m_Event->Add(NetworkEventType::CONNECT, [this](const auto& data) { OnConnectInternal(data); });
    m_Event->Add(NetworkEventType::__DISCONNECTEINTERNAL,
                 [this](const auto& data) { OnCloseInternal(data); });
  }
  DropSocket();
  m_Socket = std::make_shared<Socket>(m_RemoteAddress, port, NetworkDefine::RecvBufferSize,
                                      NetworkDefine::SendBufferSize);
  XLogger::DEBUG_Format("NetworkInterface{0}::Connect() connect to {1} ...", m_Id, *m_Socket);
  // The task shares the socket and queue instead of capturing `this`, so the connection may be
  // destroyed while it runs.
  ThreadPool::Run([id = m_Id, socket = m_Socket, events = m_Event] { OnAsyncConnect(id, *socket, *events); });
}

// An earlier handler of the same event may have reset the connection.
void NetworkInterface::OnConnectInternal(const ConnectionEventData& data) {
  if (data->error.empty() && connected()) m_NetworkReceiver = std::make_shared<NetworkReceiver>(*this);
}

void NetworkInterface::OnCloseInternal(const ConnectionEventData& data) {
  // The sender posts this event with null data, and the stored error then stays as it is.
  if (data) m_DisconnectError = data->error;
  Close(true);
}

void NetworkInterface::PostDisconnect(std::string error) {
  m_Event->Dispatch(NetworkEventType::__DISCONNECTEINTERNAL, MakeEventData(std::move(error)));
}

bool NetworkInterface::Send(const ByteStream& stream) {
  if (!Valid()) {
    XLogger::ERROR_Format("NetworkInterface{0}::Send() invalid socket!", m_Id);
    return false;
  }
  if (!m_NetworkSender)
    m_NetworkSender = std::make_shared<NetworkSender>(m_Socket, m_Event, NetworkDefine::SendBufferSize);
  // A stream with nothing unread counts as sent.
  return stream.readpos() >= stream.writepos() || m_NetworkSender->Send(stream.unread());
}

void NetworkInterface::Update() {
  // A handler may drop the last owner. The object must already be held by a shared_ptr, or this
  // throws.
  const std::shared_ptr<NetworkInterface> self = shared_from_this();
  m_Event->Update();
  // The copy keeps the receiver alive if its own callbacks make DropSocket clear the member.
  if (const std::shared_ptr<NetworkReceiver> receiver = m_NetworkReceiver) receiver->Update();
}

void NetworkInterface::Close(bool dispatch) {
  XLogger::DEBUG_Format("NetworkInterface{0}::Close()", m_Id);
  // Has to come before DropSocket, which clears both the socket tested and the error sent.
  if (m_Socket && dispatch)
    m_Event->Dispatch(NetworkEventType::DISCONNECTED, MakeEventData(m_DisconnectError));
  DropSocket();
  m_IsDispose = true;
}

void NetworkInterface::Reset() {
  XLogger::DEBUG_Format("NetworkInterface{0}::Reset()", m_Id);
  DropSocket();
  m_Event->Clear();
  // Falls together with the handlers; otherwise the next Connect would add none.
  m_HandlersAdded = false;
}

void NetworkInterface::DropSocket() {
  if (const auto socket = std::exchange(m_Socket, nullptr)) socket->Close();
  // Update may still be running this receiver, and the mark stops its reader after the frame in
  // hand.
  if (const auto receiver = std::exchange(m_NetworkReceiver, nullptr)) receiver->Dispose();
  m_NetworkSender.reset();
  m_DisconnectError.clear();
}

}  // namespace waystone
