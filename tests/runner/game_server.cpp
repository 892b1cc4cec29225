/*
 * Runs the sample game server inside the script's own process and exposes it together with its
 * requests and message functions. The server is polled from the frame loop, so a script has to let
 * frames run for its requests to be handled.
 */
#include "sample/server/game_server.h"

#include "engine/objects/frame.h"
#include "engine/reflect/describe.h"
#include "sample/server/movement.h"
#include "tests/runner/test_global.h"

namespace waystone {
namespace {

using server::GameServer;
using server::Request;

/// Polled at the start of every frame for as long as the script holds it.
std::shared_ptr<GameServer> StartServer(Callback<void(Request)> onRequest) {
  const auto started = std::make_shared<GameServer>();
  // Set before the hook is added, so the first poll already finds the callback.
  started->onRequest = onRequest;
  // The hook holds a weak pointer, as a shared one would keep the server alive after the script
  // lets go of it. From then on lock gives null and the hook does nothing.
  Frame::On(Phase::Input).Add([weak = std::weak_ptr(started)] {
    if (const auto running = weak.lock()) running->Poll();
  });
  return started;
}

int OpenDescriptors() {
  // Counts the descriptor opened to read this folder as well, so a leak shows in the difference
  // between two calls, not in one number.
  return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

}  // namespace

BINDINGS(TestServer) {
  registry.Extend<test::TestGlobal>()
      .Static("gameServer", &StartServer, Defaults(nullptr))
      .Static("descriptors", &OpenDescriptors)
      .Static("pause", &Frame::SetPaused);

  registry.Class<GameServer>("Test.GameServer")
      .Property("port", &GameServer::port)
      .Property("clientCount", &GameServer::clientCount)
      .Property("lastClient", &GameServer::lastClient)
      .Method("Send", &GameServer::Send)
      .Method("Drop", &GameServer::Drop, Defaults(false))
      .Static("Text", &server::Text)
      .Static("Response", &server::Response)
      .Static("Push", &server::Push)
      .Static("Frame", &server::Frame)
      .Static("RelayMovement", &server::RelayMovement);

  registry.Class<Request>("Test.Request")
      .Field("client", &Request::client)
      .Field("sendId", &Request::sendId)
      .Field("interface", &Request::interface)
      .Field("operation", &Request::operation)
      .Field("arguments", &Request::arguments);
}

}  // namespace waystone
