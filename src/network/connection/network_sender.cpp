#include "network/connection/network_sender.h"

#include <algorithm>

#include "engine/base/threads.h"
#include "network/statistics/network_profiler.h"

namespace waystone {

NetworkSender::NetworkSender(std::shared_ptr<Socket> socket, std::shared_ptr<ConnectionEvents> events,
                             int ringLength)
    : m_Socket(std::move(socket)), m_Event(std::move(events)), m_Buffer(std::max(ringLength, 1)) {}

bool NetworkSender::Send(std::span<const uint8_t> frame) {
  if (frame.empty()) return true;
  // Once a frame is lost, what follows it would reach the server out of step.
  if (m_Overflowed) return false;
  const size_t free = m_Buffer.size() - (_wpos - _spos);
  if (frame.size() >= free) {
    m_Overflowed = true;
    m_Event->Dispatch(NetworkEventType::__DISCONNECTEINTERNAL);
    return false;
  }
  const size_t index = _wpos % m_Buffer.size();
  const size_t beforeEnd = std::min(frame.size(), m_Buffer.size() - index);
  std::ranges::copy(frame.first(beforeEnd), m_Buffer.data() + index);
  std::ranges::copy(frame.subspan(beforeEnd), m_Buffer.data());
  // Published before the worker's flag is read: a worker that is ending reads the position after it
  // drops the flag, so either it sends these bytes or this call starts one that does. Both sides
  // publish by a read-modify-write, which a later load passes nowhere: under emulation an ordered
  // store was seen to wait behind the load that followed it, and a frame then started no worker and
  // was not sent by the one that was ending.
  _wpos.fetch_add(frame.size());
  if (ClaimWorker()) StartWorker();
  return true;
}

// The worker's hold on the sender goes through a member, so that its task is small enough to start
// without an allocation: a task that owned the hold would not fit in place. Only a claimed worker is
// started, and it takes the hold before anything else. A task dropped unrun would leave the sender
// holding itself, but the pool runs every task it is given, also those queued while it stops.
void NetworkSender::StartWorker() {
  m_WorkerHold = shared_from_this();
  ThreadPool::Run([this] {
    const std::shared_ptr<NetworkSender> self = std::move(m_WorkerHold);
    AsyncSend();
  });
}

// Looked at before the exchange, which would otherwise take the flag's cache line from a running
// worker with every frame.
bool NetworkSender::ClaimWorker() {
  bool idle = false;
  return !_sending.load() && _sending.compare_exchange_strong(idle, true);
}

void NetworkSender::AsyncSend() {
  if (!m_Socket->isConnected())
    return XLogger::WARNING("NetworkSender::AsyncSend(): network interface invalid!");
  try {
    // A frame queued just before the flag dropped started no worker of its own.
    do {
      SendQueued();
      // A read-modify-write, as the position's in Send.
      _sending.exchange(false);
    } while (_wpos != _spos && ClaimWorker());
  } catch (const Error& error) {
    if (m_Socket->isClosed()) return;
    XLogger::ERROR_Format("NetworkSender::AsyncSend(): send data error, disconnect from '{0}'! error = '{1}'",
                          *m_Socket, error.what());
    m_Event->Dispatch(NetworkEventType::__DISCONNECTEINTERNAL);
    m_Socket->MarkBroken();
  }
}

// Everything queued at each pass goes in one send; bytes that wrap round the ring's end follow the
// ring's tail in the same call.
void NetworkSender::SendQueued() {
  while (const uint64_t queued = _wpos - _spos) {
    const size_t index = _spos % m_Buffer.size();
    const size_t tail = std::min<size_t>(queued, m_Buffer.size() - index);
    const std::span<const uint8_t> ring(m_Buffer);
    const size_t sent = m_Socket->Send(ring.subspan(index, tail), ring.first(queued - tail));
    _spos += sent;
    NetworkProfiler::AddSenderBytes(static_cast<int64_t>(sent));
  }
}

}  // namespace waystone
