/*
 * Measures a round trip in one of two ways, settled at construction by whether the ICMP socket
 * opened. `Start` clears the last result and, with a socket, sends a request. After that, progress
 * is made only when `isDone` is polled: it drains the socket, or asks the live connection for its
 * own figure. Both ways end in `Finish`, which sets the time and the done flag together.
 */
#include "ui/framework/signal/server_ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>

#include "engine/objects/time.h"
#include "network/connection/socket.h"

namespace waystone {
namespace {

constexpr std::chrono::nanoseconds c_Millisecond = std::chrono::milliseconds(1);

// The Internet checksum: the ones' complement of the sum of 16-bit words, with carries folded back
// in. The checksum field has to be 0 on entry. Words are read as they lie in memory, so the result
// is stored without swapping bytes. On a little-endian machine, type 8 with sequence 1 sums to
// 0x0108 and gives 0xFEF7.
uint16_t Checksum(const icmphdr& header) {
  const auto* words = reinterpret_cast<const uint16_t*>(&header);
  uint32_t sum = 0;
  for (size_t i = 0; i < sizeof header / 2; ++i) sum += words[i];
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

// An ICMP datagram socket, which needs no privilege where the system's ping group admits the caller.
int OpenEchoSocket() {
  const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (descriptor < 0) return -1;
  const int on = 1;
  // The result may be ignored: without stamps, `ReadEcho` falls back to the clock at the time of
  // reading.
  setsockopt(descriptor, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
  return descriptor;
}

}  // namespace

ServerPing::ServerPing(std::string address, std::weak_ptr<Socket> connection)
    : m_Address(std::move(address)), m_Connection(std::move(connection)), m_Descriptor(OpenEchoSocket()) {}

ServerPing::~ServerPing() {
  if (m_Descriptor >= 0) close(m_Descriptor);
}

void ServerPing::Start() {
  m_Done = false;
  m_Time = -1;
  m_StartFrame = Time::frameCount();
  if (usesEcho()) SendEcho();
}

// Like other background work, it finishes between frames, never inside the call that began it.
bool ServerPing::isDone() {
  if (m_Done || Time::frameCount() == m_StartFrame) return m_Done;
  if (usesEcho()) {
    ReadEcho();
  } else if (const std::shared_ptr<Socket> connection = m_Connection.lock()) {
    const std::optional<uint32_t> micros = connection->roundTripMicroseconds();
    // A figure of 0 counts as no measurement yet, so polling goes on.
    if (micros && *micros > 0) Finish(std::chrono::microseconds(*micros));
  }
  return m_Done;
}

void ServerPing::SendEcho() {
  sockaddr_in to{.sin_family = AF_INET};
  // Text that is not an IPv4 address sends nothing, and the ping then stays undone until the
  // caller gives up.
  if (inet_pton(AF_INET, m_Address.c_str(), &to.sin_addr) != 1) return;
  icmphdr request{};
  request.type = ICMP_ECHO;
  // A new number for each request lets `ReadEcho` tell its answer from late ones. The id stays 0,
  // as Linux puts in its own for this kind of socket.
  request.un.echo.sequence = htons(++m_Sequence);
  request.checksum = Checksum(request);
  // The system clock is needed here, because the kernel's arrival stamps are in real time and the
  // two are subtracted.
  m_SentAt = std::chrono::system_clock::now();
  sendto(m_Descriptor, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// Drains what has arrived; answers to earlier requests are passed over. The kernel's arrival stamp
// is used where there is one, so the time does not depend on how often this is asked.
bool ServerPing::ReadEcho() {
  while (true) {
    icmphdr reply{};
    std::array<char, CMSG_SPACE(sizeof(timespec))> control{};
    iovec part{.iov_base = &reply, .iov_len = sizeof reply};
    msghdr message{
        .msg_iov = &part, .msg_iovlen = 1, .msg_control = control.data(), .msg_controllen = control.size()};
    // An empty queue ends the drain here, as does a message shorter than a header.
    if (recvmsg(m_Descriptor, &message, MSG_DONTWAIT) < static_cast<ssize_t>(sizeof reply)) return false;
    if (reply.type != ICMP_ECHOREPLY || ntohs(reply.un.echo.sequence) != m_Sequence) continue;
    auto arrived = std::chrono::system_clock::now();
    for (cmsghdr* each = CMSG_FIRSTHDR(&message); each; each = CMSG_NXTHDR(&message, each)) {
      if (each->cmsg_level != SOL_SOCKET || each->cmsg_type != SO_TIMESTAMPNS) continue;
      timespec stamp{};
      std::memcpy(&stamp, CMSG_DATA(each), sizeof stamp);
      arrived = std::chrono::system_clock::time_point(
          std::chrono::duration_cast<std::chrono::system_clock::duration>(
              std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
    }
    // Real time can be set back between sending and arrival, so a negative difference becomes
    // zero.
    Finish(std::max(arrived - m_SentAt, std::chrono::system_clock::duration::zero()));
    return true;
  }
}

// Adding a millisecond less one nanosecond before dividing rounds up: 12.3 ms gives 13, exactly 12
// ms stays 12, and zero is lifted to 1.
void ServerPing::Finish(std::chrono::nanoseconds roundTrip) {
  m_Done = true;
  m_Time = static_cast<int>(
      std::max<int64_t>(1, (roundTrip + c_Millisecond - std::chrono::nanoseconds(1)) / c_Millisecond));
}

}  // namespace waystone
