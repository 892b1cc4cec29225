#include <arpa/inet.h>
#include <lua.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "bench/bench.h"
#include "engine/script/lua_state.h"
#include "network/network_manager.h"
#include "network/serialization/lua_serialization.h"
#include "sample/server/game_server.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Pushes = 100'000;

/// Reads a push of 64 bytes, as a game's handler would.
constexpr const char* c_Handler = R"(
  local ReadSize, ReadLong, ReadInt, ReadString = ...
  count = 0
  return function()
    local id, entity, x, y, text = ReadSize(), ReadLong(), ReadInt(), ReadInt(), ReadString()
    count = count + 1
  end)";

/// Answers every byte that its one client sends with all the pushes, each in a frame of its own.
class Flood {
 public:
  Flood() {
    const std::string push = server::Frame(
        server::Push(server::Size(7) + std::string(16, 1) + server::Text(std::string(46, 'x'))));
    for (int i = 0; i < c_Pushes; ++i) m_Pushes += push;
    socklen_t size = sizeof address;
    if (bind(m_Listener, generic(), size) || listen(m_Listener, 1) ||
        getsockname(m_Listener, generic(), &size))
      throw Error("cannot listen");
    m_Thread = std::jthread([this] { Serve(accept(m_Listener, nullptr, nullptr)); });
  }
  ~Flood() { close(m_Listener); }

  sockaddr* generic() { return reinterpret_cast<sockaddr*>(&address); }

  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};

 private:
  void Serve(int client) const {
    for (char go; recv(client, &go, 1, 0) == 1;) send(client, m_Pushes.data(), m_Pushes.size(), MSG_NOSIGNAL);
    close(client);
  }

  std::string m_Pushes;
  int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread m_Thread;
};

/// A recv loop and hand-written C functions that check nothing.
class BareClient {
 public:
  BareClient() {
    const int bufferSize = 65536;
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
    if (connect(m_Socket, m_Flood.generic(), sizeof m_Flood.address) != 0) throw Error("cannot connect");
    luaL_loadstring(L, c_Handler);
    for (const lua_CFunction read : {Read<uint8_t>, Read<int64_t>, Read<int32_t>, ReadString})
      lua_pushcfunction(L, read);
    lua_call(L, 4, 1);
  }
  ~BareClient() {
    close(m_Socket);
    lua_close(L);
  }

  void Run() const {
    send(m_Socket, "!", 1, 0);
    char buffer[65536];
    size_t held = 0;
    for (int count = 0; count < c_Pushes;) {
      held += recv(m_Socket, buffer + held, sizeof buffer - held, 0);
      size_t at = 0;
      for (int32_t length;
           held - at >= 5 && (std::memcpy(&length, buffer + at + 1, 4), held - at - 5 >= size_t(length));
           at += 5 + length) {
        s_Cursor = buffer + at + 7;
        lua_pushvalue(L, 1);
        lua_pcall(L, 0, 0, 0);
        ++count;
      }
      std::memmove(buffer, buffer + at, held -= at);
    }
  }

 private:
  template <class T>
  static int Read(lua_State* L) {
    T value;
    std::memcpy(&value, std::exchange(s_Cursor, s_Cursor + sizeof value), sizeof value);
    lua_pushinteger(L, value);
    return 1;
  }
  static int ReadString(lua_State* L) {
    lua_pushlstring(L, s_Cursor + 1, *s_Cursor);
    s_Cursor += 1 + *s_Cursor;
    return 1;
  }

  static inline const char* s_Cursor;
  Flood m_Flood;
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  lua_State* L = luaL_newstate();
};

}  // namespace

BENCHMARK(network) {
  LuaState lua;
  lua.globals().Set("handler", c_Handler);
  lua.DoString(R"(
    local S = Host.Network.LuaSerialization
    Host.Engine.Time.timeScale = 0  -- no heartbeat
    Host.Network.NetworkManager.Instance.onMessage = load(handler)(S.ReadSize, S.ReadLong, S.ReadInt, S.ReadString))");
  const LuaValue globals = lua.globals();

  Flood flood;
  NetworkManager& manager = *NetworkManager::Instance();
  manager.ConnectLogin("127.0.0.1", ntohs(flood.address.sin_port));
  test::RunUntil([&] { return !!manager.activeNetworkInterface()->networkReceiver(); });
  ByteStream go;
  go.WriteUint8('!');

  int64_t allocations = 0;
  const auto ours = [&] {
    globals.Set("count", 0);
    manager.activeNetworkInterface()->Send(go);
    for (allocations = 0; globals.Get<int>("count") < c_Pushes;) {
      allocations -= bench::Allocations();
      test::RunFrames();
      allocations += bench::Allocations();
    }
  };
  const BareClient bare;
  bench::Compare("network: a push read by Lua", c_Pushes, ours, [&] { bare.Run(); }, 1.5);
  ours();
  // Lua makes each string of 46 bytes anew, for the bare client as for us.
  const int64_t before = bench::Allocations();
  bare.Run();
  const int64_t inLua = bench::Allocations() - before;
  bench::ReportLimit("network: 100,000 pushes", static_cast<double>(allocations - inLua),
                     Format("allocations beyond the {0} of Lua's strings", inLua), 0);
  lua.DoString("collectgarbage()");
  const int heap = lua.memoryKilobytes();
  ours();
  lua.DoString("collectgarbage()");
  bench::ReportLimit("network: Lua heap kept after 100,000 pushes", lua.memoryKilobytes() - heap, "KB", 0);
  manager.Reset();
}

}  // namespace waystone
