#include "network/connection/network_receiver.h"

#include "network/connection/network_interface.h"

namespace waystone {
namespace {

/// So that a server that never pauses cannot hold up the frame.
constexpr int c_MaxReceivesPerFrame = 64;

}  // namespace

void NetworkReceiver::Update() {
  if (!m_NetworkInterface.Valid()) {
    const std::string error = "NetworkReceiver::Update(): network interface invalid!";
    XLogger::WARNING(error);
    return m_NetworkInterface.PostDisconnect(error);
  }
  if (m_Reading || !m_NetworkInterface.socket()->PollWritable()) return;
  m_Reading = true;
  try {
    ProcessNotThread();
  } catch (const Error& error) {
    OnReceiveError(error.what());
  }
  m_Reading = false;
}

// A server that ends its side between frames is noticed by the next send, as scripts expect of a
// login server that hangs up after its answer.
void NetworkReceiver::ProcessNotThread() {
  const std::shared_ptr<Socket> socket = m_NetworkInterface.socket();
  for (int receives = 0; receives < c_MaxReceivesPerFrame; ++receives) {
    const std::optional<size_t> count = socket->Receive(m_Inbox);
    if (!count && m_MessageReader.isInsideBody()) throw Error("Socket接受数据异常");
    if (count.value_or(0) == 0 || !m_MessageReader.Feed(std::span(m_Inbox).first(*count))) return;
  }
}

void NetworkReceiver::ThrowListenerGone() { throw Error("the network manager is gone"); }

void NetworkReceiver::OnResponse(int state, int sendId) { Listener().OnResponse(state, sendId); }
void NetworkReceiver::OnPush() { Listener().OnPush(); }

void NetworkReceiver::OnReceiveError(const std::string& error) {
  Log::Error(error);
  if (!IsOpen()) return;
  const std::string text =
      Format("NetworkReceiver::ProcessNotThread(): receive error, disconnect from '{0}'! error = '{1}'",
             *m_NetworkInterface.socket(), error);
  XLogger::ERROR(text);
  m_NetworkInterface.PostDisconnect(text);
}

void NetworkReceiver::OnMalformedFrame(const std::string& error) { m_NetworkInterface.PostDisconnect(error); }

}  // namespace waystone
