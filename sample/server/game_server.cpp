/*
 * Speaks the server's half of a framed binary protocol over non-blocking sockets, all on the
 * thread that calls Poll. Poll accepts clients, flushes what waits for them and hands each to
 * Receive, where bytes gather until HandleRequest can cut off a whole request, decode it and give
 * it to onRequest. Replies are built from the inside out, with Response or Push and then Frame,
 * and leave through Send. A malformed request surfaces as std::out_of_range, which Receive turns
 * into a Drop.
 */
#include "sample/server/game_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace waystone::server {
namespace {

constexpr size_t c_HeaderLength = 5;
constexpr size_t c_MaxRequest = 1 << 20;

void Expect(bool holds) {
  if (!holds) throw std::out_of_range("malformed request");
}

// The first three bytes are the mask for the rest, used in turn: byte 4 of the rest is XORed with
// masks[4 % 3], which is masks[1]. The length inside must match precisely what follows it.
Request Decode(std::string_view masked) {
  Decoder frame{masked};
  const std::string_view masks = frame.Take(3);
  std::string plain(frame.rest);
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(plain[i] ^ masks[i % 3]);

  Decoder body{plain};
  const size_t length = body.TakeSize();
  Expect(length == body.rest.size() && body.Take(1)[0] == 0);
  Request request{.sendId = body.TakeInt32()};
  Expect(body.Take(1)[0] == 1);
  request.interface = body.TakeText();
  request.operation = body.TakeText();
  Expect(body.Take(5) == std::string(5, 0));
  request.arguments = body.rest;
  return request;
}

}  // namespace

std::string Int32(int32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

// Lengths up to 254 take one byte, and 255 marks the long form: 300 becomes FF 2C 01 00 00.
// TakeSize must keep the same limit.
std::string Size(size_t size) {
  return size < 255 ? std::string(1, static_cast<char>(size)) : "\xFF" + Int32(static_cast<int32_t>(size));
}

std::string Text(std::string_view text) { return Size(text.size()).append(text); }

std::string Double(double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  std::string bytes;
  for (size_t i = 0; i < sizeof(double); ++i) bytes += static_cast<char>(bits >> (8 * i));
  return bytes;
}

std::string Response(int sendId, int state, std::string_view payload) {
  return Text(('\1' + Int32(sendId) + static_cast<char>(state) + std::string(5, 0)).append(payload));
}

std::string Push(std::string_view payload) { return Text(std::string("\4").append(payload)); }

std::string Frame(std::string_view messages) {
  return ('\0' + Int32(static_cast<int32_t>(messages.size()))).append(messages);
}

// The first substr only clamps; the second throws std::out_of_range when count exceeds what is
// left. This is the end check that the other Take methods rely on.
std::string_view Decoder::Take(size_t count) {
  const std::string_view taken = rest.substr(0, count);
  rest = rest.substr(count);
  return taken;
}

int32_t Decoder::TakeInt32() {
  const std::string_view bytes = Take(4);
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  return static_cast<int32_t>(value);
}

size_t Decoder::TakeSize() {
  const auto first = static_cast<uint8_t>(Take(1)[0]);
  return first < 255 ? first : static_cast<uint32_t>(TakeInt32());
}

// Port 0 lets the system pick a free one, which getsockname then reads back into address.
GameServer::GameServer() : m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, SOMAXCONN) != 0 ||
      getsockname(m_Listener, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
  }
  m_Port = ntohs(address.sin_port);
}

GameServer::~GameServer() {
  for (const auto& [number, client] : m_Clients) close(client.socket);
  close(m_Listener);
}

void GameServer::Poll(int milliseconds) {
  std::vector<pollfd> watched{{m_Listener, POLLIN}};
  for (const auto& [number, client] : m_Clients) {
    watched.push_back({client.socket, static_cast<short>(client.unsent.empty() ? POLLIN : POLLIN | POLLOUT)});
  }
  if (poll(watched.data(), watched.size(), milliseconds) <= 0) return;
  Accept();
  // By number: a handler may drop any client.
  for (auto next = m_Clients.begin(); next != m_Clients.end();) {
    const int number = next->first;
    Flush(next->second);
    Receive(number);
    // The iterator may be gone by now, so the search goes on from the number: if client 2 was
    // dropped, upper_bound(2) still finds 3.
    next = m_Clients.upper_bound(number);
  }
}

void GameServer::Accept() {
  for (int socket; (socket = accept4(m_Listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Numbers only grow, so one that is held after its client has gone does not reach another
    // client.
    m_Clients[++m_LastClient] = {socket};
  }
}

void GameServer::Send(int client, std::string_view bytes) {
  const auto found = m_Clients.find(client);
  if (found == m_Clients.end()) return;
  found->second.unsent += bytes;
  Flush(found->second);
}

// One send may take only part of the bytes; the remainder stays in unsent, for which Poll also
// watches POLLOUT. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
void GameServer::Flush(Client& client) {
  if (client.unsent.empty()) return;
  const ssize_t count = send(client.socket, client.unsent.data(), client.unsent.size(), MSG_NOSIGNAL);
  if (count > 0) client.unsent.erase(0, count);
}

void GameServer::Drop(int client, bool abruptly) {
  const auto dropped = m_Clients.extract(client);
  if (!dropped) return;
  // l_linger stays 0, so with l_onoff set, close sends a reset.
  const linger reset{.l_onoff = abruptly};
  setsockopt(dropped.mapped().socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  close(dropped.mapped().socket);
}

void GameServer::Receive(int client) {
  char block[16384];
  const ssize_t count = recv(m_Clients.at(client).socket, block, sizeof block, 0);
  if (count < 0 && errno == EAGAIN) return;
  if (count <= 0) return Drop(client);
  m_Clients.at(client).received.append(block, count);
  try {
    while (m_Clients.contains(client) && HandleRequest(client)) continue;
  } catch (const std::out_of_range&) {
    Drop(client);
  }
}

bool GameServer::HandleRequest(int client) {
  std::string& received = m_Clients.at(client).received;
  if (received.size() < c_HeaderLength) return false;
  Decoder frame{received};
  Expect(frame.Take(1) == "\x12");
  const size_t length = static_cast<uint32_t>(frame.TakeInt32());
  Expect(length <= c_MaxRequest);
  if (frame.rest.size() < length) return false;
  Request request = Decode(frame.Take(length));
  request.client = client;
  // Must come before onRequest: a handler may drop this client, which destroys the string behind
  // received. The request owns copies of its texts, so it survives both.
  received.erase(0, c_HeaderLength + length);
  if (onRequest) onRequest(request);
  return true;
}

}  // namespace waystone::server
