/*
 * Runs a web server on its own thread and two GameServers, login and gate, on the main one. The
 * web API gives a client the login port and a token, login answers that token with realms that all
 * lead to the gate, and the gate makes the client a player once it shows the same token. From then
 * on it receives movement, walker steps and news as pushes. Run's loop does both the polling and
 * the timed sends, so the players and timers need no lock.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "sample/server/game_server.h"
#include "sample/server/movement.h"
#include "sample/server/walkers.h"

// Everything the sample talks to, on loopback: resource files, the web API, login and gate.
// It prints its web address, and runs until its standard input is closed.
namespace waystone::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int c_Done = 0;
constexpr int c_Refused = 2;
constexpr size_t c_NewsPush = 1;
constexpr auto c_NewsInterval = std::chrono::seconds(6);
// Often enough that a walker's way between two steps is a straight line to the eye.
constexpr auto c_WalkerInterval = std::chrono::milliseconds(500);
constexpr const char* c_Realms[] = {"Green Meadow", "Amber Hills", "Misty Shore"};
constexpr const char* c_News[] = {"Welcome to the meadow.", "A caravan has reached the north road.",
                                  "The ferry leaves at dusk.", "Someone has left flowers at the stone."};

class SampleServer {
 public:
  explicit SampleServer(const std::string& resources) {
    if (!m_Web.set_mount_point("/sample/Android", resources))
      throw std::runtime_error("no folder " + resources);
    // The port must be bound before the routes below are set, because Answer turns m_Url into text
    // at once and sends that same text each time.
    m_Url = "http://127.0.0.1:" + std::to_string(m_Web.bind_to_any_port("127.0.0.1"));
    m_Web.Get("/sd/extend", Answer({{"main", m_Url},
                                    {"spare", m_Url},
                                    {"codever", "sample"},
                                    {"loginHost", "127.0.0.1"},
                                    {"loginPort", m_Login.port()}}));
    m_Web.Post("/auth/newLogin",
               Answer({{"unique_id", "1001"}, {"user_id", "wanderer"}, {"access_token", m_Token}}));
    m_Login.onRequest = [this](const Request& request) { OnLoginRequest(request); };
    m_Gate.onRequest = [this](const Request& request) { OnGateRequest(request); };
  }

  void Run() {
    const std::jthread web([this] { m_Web.listen_after_bind(); });
    while (!m_Web.is_running()) std::this_thread::yield();
    std::cout << m_Url << std::endl;
    // poll returns 0 while standard input is quiet; its closing ends the loop, and so does any
    // input. The two waits of 5 ms keep an idle pass to about 10 ms, so the timers are checked
    // about that often.
    for (pollfd input{STDIN_FILENO, POLLIN, 0}; poll(&input, 1, 0) == 0;) {
      m_Login.Poll(5);
      m_Gate.Poll(5);
      if (Clock::now() >= m_NextNews) SendNews();
      if (Clock::now() >= m_NextStep) SendWalkerSteps();
    }
    // The thread is joined when Run returns, so listen_after_bind has to be ended first.
    m_Web.stop();
  }

 private:
  static httplib::Server::Handler Answer(const nlohmann::json& data) {
    return [text = nlohmann::json{{"code", 0}, {"data", data}}.dump()](
               const auto&, httplib::Response& reply) { reply.set_content(text, "application/json"); };
  }

  static void Reply(GameServer& server, const Request& request, int state, std::string_view payload = {}) {
    server.Send(request.client, Frame(Response(request.sendId, state, payload)));
  }

  // The arguments must be the size-prefixed token and nothing more: for a token 123, the byte 3
  // and then the three digits.
  bool HasToken(const Request& request) const { return request.arguments == Text(m_Token); }

  void OnLoginRequest(const Request& request) {
    if (request.operation == "keepActive") return Reply(m_Login, request, c_Done);
    if (!HasToken(request)) return Reply(m_Login, request, c_Refused);
    std::string list = Size(std::size(c_Realms));
    for (const char* name : c_Realms) list += Text(name) + Text("127.0.0.1") + Int32(m_Gate.port());
    Reply(m_Login, request, c_Done, list);
  }

  void OnGateRequest(const Request& request) {
    if (request.operation == "keepActive") return Reply(m_Gate, request, c_Done);
    // This test has to precede HasToken, since a movement request has no token as its arguments.
    if (m_Players.contains(request.client) && request.interface == "IMap") return RelayToPlayers(request);
    if (!HasToken(request)) return Reply(m_Gate, request, c_Refused);
    // The reply is queued before the client joins m_Players, so that no push gets ahead of it.
    Reply(m_Gate, request, c_Done);
    m_Players.insert(request.client);
    // The count is shared: a newcomer gets the first line, and so does everyone already there.
    m_NewsCount = 0;
    SendNews();
  }

  // A player's movement goes back to every player, so that each sees it walk.
  void RelayToPlayers(const Request& request) {
    std::optional<std::string> push;
    // Caught here, because a std::out_of_range that escaped to GameServer::Receive would drop the
    // client.
    try {
      push = RelayMovement(request);
    } catch (const std::out_of_range& error) {
      std::cerr << "a movement request is malformed: " << error.what() << '\n';
    }
    if (!push) return;
    for (const int player : m_Players) m_Gate.Send(player, Frame(Push(*push)));
  }

  void SendWalkerSteps() {
    const double seconds = std::chrono::duration<double>(Clock::now() - m_Started).count();
    for (const Walker& walker : MeadowWalkers()) {
      const std::string push = Frame(Push(walker.StepAt(seconds)));
      for (const int player : m_Players) m_Gate.Send(player, push);
    }
    m_NextStep = Clock::now() + c_WalkerInterval;
  }

  void SendNews() {
    const char* line = c_News[m_NewsCount++ % std::size(c_News)];
    for (const int player : m_Players) m_Gate.Send(player, Frame(Push(Size(c_NewsPush) + Text(line))));
    m_NextNews = Clock::now() + c_NewsInterval;
  }

  const std::string m_Token = std::to_string(std::random_device()());
  httplib::Server m_Web;
  std::string m_Url;
  GameServer m_Login;
  GameServer m_Gate;
  // Clients that have left stay listed; Send ignores them, and GameServer does not give their
  // numbers out again.
  std::set<int> m_Players;
  size_t m_NewsCount = 0;
  // Starts at the clock's epoch, so the first pass of Run's loop finds the news due at once.
  Clock::time_point m_NextNews;
  const Clock::time_point m_Started = Clock::now();
  Clock::time_point m_NextStep;
};

}  // namespace
}  // namespace waystone::server

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: sample_server RESOURCE_FOLDER");
  waystone::server::SampleServer(argv[1]).Run();
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
