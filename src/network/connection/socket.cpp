/*
 * Starts the TCP socket in non-blocking mode, so that Connect can wait in short polls and give up
 * after a Close from another thread. Once the peer has answered, the socket turns blocking and
 * Send waits for room, while Receive refuses to wait call by call. System errors leave as Error
 * through Fail.
 */
#include "network/connection/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/error.h"

namespace waystone {
namespace {

constexpr timeval c_Timeout{.tv_sec = 5};
/// How soon a pending connect notices a Close that came before it began.
constexpr int c_ConnectPollMilliseconds = 50;

// The default argument is read at the call, so Fail() must come straight after the failed call,
// before another can change errno.
[[noreturn]] void Fail(int error = errno) { throw Error(std::generic_category().message(error)); }

sockaddr_in LookUp(const std::string& host) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &found)) {
    throw Error("cannot resolve \"{0}\": {1}", host, gai_strerror(error));
  }
  const sockaddr_in first = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  freeaddrinfo(found);
  return first;
}

}  // namespace

std::string Socket::Resolve(const std::string& host) {
  const in_addr address = LookUp(host).sin_addr;
  char text[INET_ADDRSTRLEN];
  return inet_ntop(AF_INET, &address, text, sizeof text);
}

void Socket::SetOption(int level, int name, const auto& value) const {
  setsockopt(m_Descriptor, level, name, &value, sizeof value);
}

Socket::Socket(std::string address, int port, int receiveBufferSize, int sendBufferSize)
    : m_Address(std::move(address)),
      m_Port(port),
      m_Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
  if (m_Descriptor < 0) Fail();
  // Set before connecting, because TCP agrees on its window scale in the handshake.
  SetOption(SOL_SOCKET, SO_RCVBUF, receiveBufferSize);
  SetOption(SOL_SOCKET, SO_SNDBUF, sendBufferSize);
  SetOption(SOL_SOCKET, SO_RCVTIMEO, c_Timeout);
  SetOption(SOL_SOCKET, SO_SNDTIMEO, c_Timeout);
  SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
}

Socket::~Socket() { close(m_Descriptor); }

void Socket::Connect() {
  try {
    WaitForPeer();
    fcntl(m_Descriptor, F_SETFL, 0);  // sends block from here on
    // Set before m_Connecting falls, so that a thread that sees the connecting end also sees its
    // success.
    m_Connected = true;
    m_Connecting = false;
  } catch (const Error&) {
    m_Connecting = false;
    throw;
  }
}

void Socket::WaitForPeer() const {
  sockaddr_in peer = LookUp(m_Address);
  peer.sin_port = htons(static_cast<uint16_t>(m_Port));
  if (connect(m_Descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 &&
      errno != EINPROGRESS)
    Fail();
  while (!PollWritable(c_ConnectPollMilliseconds)) {
    if (m_Closed) Fail(ECANCELED);
  }
  // Writable only means that the attempt is over. SO_ERROR tells how: 0 for a connection,
  // ECONNREFUSED for a peer that refused.
  int error = 0;
  socklen_t size = sizeof error;
  getsockopt(m_Descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
  if (error != 0) Fail(error);
}

// May send less than asked, and the caller goes on from the count: 120 for pieces of 100 and 50
// means that the first is out and 20 bytes of the second.
size_t Socket::Send(std::span<const uint8_t> bytes, std::span<const uint8_t> more) const {
  // The kernel only reads the pieces.
  std::array pieces{iovec{const_cast<uint8_t*>(bytes.data()), bytes.size()},
                    iovec{const_cast<uint8_t*>(more.data()), more.size()}};
  const msghdr message{.msg_iov = pieces.data(), .msg_iovlen = more.empty() ? 1U : 2U};
  for (;;) {
    const ssize_t count = sendmsg(m_Descriptor, &message, MSG_NOSIGNAL);
    if (count >= 0) return count;
    // On a blocking socket EAGAIN means that SO_SNDTIMEO ran out, hence the timeout error; an
    // interrupted call is repeated.
    if (errno != EINTR) Fail(errno == EAGAIN ? ETIMEDOUT : errno);
  }
}

std::optional<size_t> Socket::Receive(std::span<uint8_t> bytes) const {
  const ssize_t count = recv(m_Descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
  // recv also gives 0 for an empty span, so the caller must offer room, or the result reads as the
  // peer's end.
  if (count == 0) return std::nullopt;
  if (count < 0 && errno != EAGAIN && errno != EINTR) Fail();
  return count < 0 ? 0 : count;
}

bool Socket::PollWritable() const { return PollWritable(0); }

// A failed socket counts as writable, so that whoever asks goes on to meet the failure.
bool Socket::PollWritable(int milliseconds) const {
  pollfd request{.fd = m_Descriptor, .events = POLLOUT};
  return poll(&request, 1, milliseconds) > 0;
}

void Socket::Close() {
  // The flag goes first: a worker that the shutdown wakes then finds the socket marked closed.
  m_Closed = true;
  shutdown(m_Descriptor, SHUT_RDWR);
}

std::string Socket::ToString() const { return Format("{0}:{1}", m_Address, m_Port); }

std::optional<uint32_t> Socket::roundTripMicroseconds() const {
  if (!m_Connected || m_Closed) return std::nullopt;
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(m_Descriptor, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return std::nullopt;
  return info.tcpi_rtt;
}

}  // namespace waystone
