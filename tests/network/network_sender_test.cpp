#include "network/connection/network_sender.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "engine/base/error.h"
#include "network/network_define.h"
#include "network/statistics/network_profiler.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using Clock = std::chrono::steady_clock;

/// The byte that stands at a position of the stream, so that a lost, doubled or reordered chunk shows.
uint8_t ByteAt(uint64_t position) { return static_cast<uint8_t>(position % 251); }

/// Listens on loopback for one client, whose bytes the test thread takes itself, so that it sees
/// them within a moment of the worker handing them to the kernel. Every byte is checked against
/// the stream's pattern.
class CheckingSink {
 public:
  /// With `receiveBuffer`, the kernel holds only that much for the client until the test takes it.
  explicit CheckingSink(std::optional<int> receiveBuffer = {}) {
    if (receiveBuffer) setsockopt(m_Listener, SOL_SOCKET, SO_RCVBUF, &*receiveBuffer, sizeof *receiveBuffer);
    socklen_t size = sizeof m_Address;
    if (bind(m_Listener, generic(), size) || listen(m_Listener, 1) ||
        getsockname(m_Listener, generic(), &size))
      throw Error("cannot listen on loopback");
  }
  ~CheckingSink() {
    if (m_Client >= 0) close(m_Client);
    close(m_Listener);
  }
  CheckingSink(const CheckingSink&) = delete;

  int port() const { return ntohs(m_Address.sin_port); }
  /// Once the client has connected.
  void Accept() {
    m_Client = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (m_Client < 0) throw Error("cannot accept on loopback");
  }
  uint64_t received() const { return m_Received; }
  /// The first position whose byte was wrong, or none.
  std::optional<uint64_t> firstWrong() const { return m_FirstWrong; }

  /// Whether `total` bytes have come within three seconds of the machine's clock, times the test
  /// time scale. The sender stays idle once it has sent everything, so a byte that is still missing
  /// after a while was never sent.
  bool AwaitTotal(uint64_t total) {
    const auto within = std::chrono::duration<double>(3 * test::TimeScale());
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(within);
    while (Take(), m_Received < total) {
      if (Clock::now() > deadline) return false;
    }
    return true;
  }

 private:
  sockaddr* generic() { return reinterpret_cast<sockaddr*>(&m_Address); }

  void Take() {
    uint8_t buffer[16384];
    const ssize_t got = recv(m_Client, buffer, sizeof buffer, 0);
    for (ssize_t i = 0; i < got; ++i) {
      if (buffer[i] != ByteAt(m_Received + i) && !m_FirstWrong) m_FirstWrong = m_Received + i;
    }
    if (got > 0) m_Received += static_cast<uint64_t>(got);
  }

  sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  int m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int m_Client = -1;
  uint64_t m_Received = 0;
  std::optional<uint64_t> m_FirstWrong;
};

struct Connected {
  explicit Connected(int ringLength, std::optional<int> peerReceiveBuffer = {})
      : sink(peerReceiveBuffer),
        socket(std::make_shared<Socket>("127.0.0.1", sink.port(), NetworkDefine::RecvBufferSize,
                                        NetworkDefine::SendBufferSize)),
        events(std::make_shared<ConnectionEvents>()) {
    socket->Connect();
    sink.Accept();
    events->Add(NetworkEventType::__DISCONNECTEINTERNAL,
                [this](const ConnectionEventData&) { ++disconnects; });
    sender = std::make_shared<NetworkSender>(socket, events, ringLength);
  }
  ~Connected() {
    socket->Close();
    sender.reset();
  }

  /// Queues `length` bytes that continue the pattern.
  bool Send(size_t length) {
    frame.resize(length);
    for (size_t i = 0; i < length; ++i) frame[i] = ByteAt(queued + i);
    queued += length;
    return sender->Send(frame);
  }

  CheckingSink sink;
  std::shared_ptr<Socket> socket;
  std::shared_ptr<ConnectionEvents> events;
  std::shared_ptr<NetworkSender> sender;
  Bytes frame;
  uint64_t queued = 0;
  int disconnects = 0;
};

/// Spins for about `nanoseconds`, without giving up the processor.
void Spin(int64_t nanoseconds) {
  const Clock::time_point until = Clock::now() + std::chrono::nanoseconds(nanoseconds);
  while (Clock::now() < until) {
  }
}

// Each round queues a frame and, once its bytes arrive, waits a varying moment and queues a second
// one, then waits for both. The second frame thus lands in every phase of the worker that has just
// sent the first, also as it finds the ring empty and stands down: a frame queued then must still go
// out at once, by that worker or by a new one, without a third frame to push it along.
TEST(NetworkSender, AFrameQueuedAsTheWorkerFinishesIsSentWithoutAnother) {
  struct Case {
    int ringLength;
    size_t longestFrame;
  };
  // The small ring wraps every few frames, so chunks split at its end are in the mix too. A round
  // arrives a little before the worker counts it as sent, so two rounds must fit the ring.
  for (const Case& test : {Case{64, 15}, Case{NetworkDefine::SendBufferSize, 200}}) {
    SCOPED_TRACE(test.ringLength);
    Connected connection(test.ringLength);
    std::mt19937 random(test.ringLength);
    std::uniform_int_distribution<size_t> length(1, test.longestFrame);
    // From the first frame's arrival to the worker's end takes a few microseconds.
    std::uniform_int_distribution<int64_t> pause(0, 6000);
    const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
    int rounds = 0;
    for (; rounds < 100'000 && Clock::now() < end; ++rounds) {
      ASSERT_TRUE(connection.Send(length(random)));
      // Now and then the second frame comes while the first is still on its way.
      if (rounds % 8 != 0) {
        ASSERT_TRUE(connection.sink.AwaitTotal(connection.queued)) << "round " << rounds;
        Spin(pause(random));
      }
      ASSERT_TRUE(connection.Send(length(random)));
      ASSERT_TRUE(connection.sink.AwaitTotal(connection.queued))
          << "round " << rounds << ": " << connection.queued - connection.sink.received()
          << " queued bytes were never sent";
    }
    EXPECT_GT(rounds, 1000);
    EXPECT_EQ(connection.sink.firstWrong(), std::nullopt);
    connection.events->Update();
    EXPECT_EQ(connection.disconnects, 0);
  }
}

// A burst of frames queued while the worker is busy goes out whole and in order, however the
// frames fall on the ring's end.
TEST(NetworkSender, FramesQueuedWhileTheWorkerSendsArriveInOrder) {
  Connected connection(NetworkDefine::SendBufferSize);
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> length(1, 700);
  for (int burst = 0; burst < 300; ++burst) {
    // Two bursts fit the ring: one may still be arriving as the next is queued.
    for (uint64_t start = connection.queued; connection.queued - start < 3000;)
      ASSERT_TRUE(connection.Send(length(random)));
    ASSERT_TRUE(connection.sink.AwaitTotal(connection.queued)) << "burst " << burst;
  }
  EXPECT_EQ(connection.sink.firstWrong(), std::nullopt);
  connection.events->Update();
  EXPECT_EQ(connection.disconnects, 0);
}

// The peer takes its bytes a little at a time, so the socket's buffers stay full and the worker
// waits inside its sends, some of them of runs that wrap round the ring's end, while more frames are
// queued behind it.
TEST(NetworkSender, APeerThatReadsSlowlyGetsEveryFrameWholeAndInOrder) {
  constexpr int c_Ring = 256 * 1024;
  constexpr size_t c_LongestFrame = 5000;
  constexpr uint64_t c_Backlog = 200'000;
  Connected connection(c_Ring, 4096);
  std::mt19937 random(11);
  std::uniform_int_distribution<size_t> length(1, c_LongestFrame);
  // The peer can hold bytes of a send that has not yet returned, so only the worker's count of what
  // it sent says how much room the ring has.
  const int64_t countedBefore = NetworkProfiler::totalSenderBytes();
  const auto sent = [&] {
    return static_cast<uint64_t>(NetworkProfiler::totalSenderBytes() - countedBefore);
  };
  const auto queueBacklog = [&] {
    while (connection.queued + c_LongestFrame < sent() + c_Backlog)
      ASSERT_TRUE(connection.Send(length(random)));
  };
  // A round ends once the worker has counted what the peer took; otherwise a worker held off
  // inside a long send would leave the next round little room and the backlog would shrink.
  const auto awaitCounted = [&] {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    while (sent() < connection.queued) {
      if (Clock::now() > deadline) return false;
      std::this_thread::yield();
    }
    return true;
  };
  for (int round = 0; round < 20; ++round) {
    queueBacklog();
    ASSERT_TRUE(connection.sink.AwaitTotal(connection.queued)) << "round " << round;
    ASSERT_TRUE(awaitCounted()) << "round " << round << ": the worker never counted what it sent";
  }
  EXPECT_GT(connection.queued, uint64_t{4} * c_Ring);
  EXPECT_EQ(connection.sink.firstWrong(), std::nullopt);
  connection.events->Update();
  EXPECT_EQ(connection.disconnects, 0);
}

}  // namespace
}  // namespace waystone
