#include <arpa/inet.h>
#include <lua.hpp>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "bench/bench.h"
#include "engine/base/prefetch.h"
#include "engine/base/wake_word.h"
#include "engine/script/lua_state.h"
#include "network/network_define.h"
#include "network/network_manager.h"
#include "network/serialization/lua_serialization.h"
#include "network/statistics/network_profiler.h"
#include "sample/server/game_server.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Pushes = 100'000;
/// A frame's worth, well inside the send ring, and the frames of a round.
constexpr int c_RequestsAFrame = 100;
constexpr int c_RequestFrames = 50;
constexpr int c_Requests = c_RequestsAFrame * c_RequestFrames;

/// Writes a request of two arguments, as a game's call would.
constexpr const char* c_Caller = R"(
  local WriteInt, WriteString, Invoke, manager = ...
  return function(count)
    for i = 1, count do
      WriteInt(i)
      WriteString("potion of healing")
      Invoke(manager, "IBag", "use")
    end
  end)";

/// Takes everything that its one client sends, and counts it.
class Sink {
 public:
  Sink() {
    socklen_t size = sizeof address;
    if (bind(m_Listener, generic(), size) || listen(m_Listener, 1) ||
        getsockname(m_Listener, generic(), &size))
      throw Error("cannot listen");
    m_Thread = std::jthread([this] { Serve(accept(m_Listener, nullptr, nullptr)); });
  }
  ~Sink() {
    shutdown(m_Listener, SHUT_RDWR);
    close(m_Listener);
  }

  sockaddr* generic() { return reinterpret_cast<sockaddr*>(&address); }
  int64_t received() const { return m_Received; }

  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};

 private:
  void Serve(int client) {
    char buffer[65536];
    for (ssize_t got; (got = recv(client, buffer, sizeof buffer, 0)) > 0;) m_Received += got;
    close(client);
  }

  int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<int64_t> m_Received = 0;
  std::jthread m_Thread;
};

/// How a bare sender puts its requests on the wire.
enum class BareSending {
  /// A frame's requests are held until the frame ends, then sent in one call.
  OnceAFrame,
  /// Each request is sent by itself as it is written.
  EachRequest,
  /// A ring and a sending thread of its own, woken when a burst starts, that sends at once whatever
  /// the ring holds and goes on while more was queued.
  AtOnce,
};

/// Hand-written C functions that write the same request, frame and mask it, and send it as `sending`
/// says; each frame's arrive before the next, as ours do.
class BareSender {
 public:
  BareSender(Sink& sink, BareSending sending) : m_Sink(sink), m_Sending(sending) {
    if (sending == BareSending::AtOnce) {
      // The options that ours sets on its socket, so that both put the same segments on the wire.
      const int on = 1;
      const int sendBufferSize = NetworkDefine::SendBufferSize;
      setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      setsockopt(m_Socket, SOL_SOCKET, SO_SNDBUF, &sendBufferSize, sizeof sendBufferSize);
    }
    if (connect(m_Socket, sink.generic(), sizeof sink.address) != 0) throw Error("cannot connect");
    luaL_loadstring(L, c_Caller);
    lua_pushcfunction(L, WriteInt);
    lua_pushcfunction(L, WriteString);
    lua_pushcfunction(L, Invoke);
    lua_pushnil(L);
    lua_call(L, 4, 1);
    if (sending == BareSending::AtOnce) m_Thread = std::thread([this] { SendLoop(); });
  }
  ~BareSender() {
    if (m_Thread.joinable()) {
      m_Stopping = true;
      Wake();
      m_Thread.join();
    }
    close(m_Socket);
    lua_close(L);
  }

  /// The bytes sent.
  int64_t Run() const {
    const int64_t start = m_Sink.received();
    s_Running = this;
    int64_t total = 0;
    for (int frame = 0; frame < c_RequestFrames; ++frame) {
      lua_pushvalue(L, 1);
      lua_pushinteger(L, c_RequestsAFrame);
      lua_call(L, 1, 0);
      if (m_Sending == BareSending::OnceAFrame) Flush();
      total += std::exchange(s_Sent, 0);
      while (m_Sink.received() < start + total || m_Queued != m_SentOut)
        std::this_thread::sleep_for(std::chrono::microseconds(20));
      if (m_Failed) throw Error("the bare sender cannot send");
    }
    return total;
  }

 private:
  /// As long as ours by default.
  static constexpr size_t c_RingLength = 8192;

  void Flush() const {
    for (size_t sent = 0; sent < s_Out.size();) {
      const ssize_t count = send(m_Socket, s_Out.data() + sent, s_Out.size() - sent, 0);
      if (count <= 0) throw Error("the bare sender cannot send");
      sent += count;
    }
    s_Sent += std::ssize(s_Out);
    s_Out.clear();
  }

  // Main thread: copies the frame into the ring, publishes it, and wakes the sending thread when it
  // sleeps. The publication comes before the look at the flag, and the thread sets the flag before
  // it looks at the position, so one of the two always sees the other.
  void Queue() const {
    const uint64_t queued = m_Queued.load(std::memory_order_relaxed);
    if (s_Out.size() >= c_RingLength - (queued - m_SentOut)) throw Error("the bare sender's ring is full");
    const size_t index = queued % c_RingLength;
    const size_t beforeEnd = std::min(s_Out.size(), c_RingLength - index);
    std::memcpy(m_Ring + index, s_Out.data(), beforeEnd);
    std::memcpy(m_Ring, s_Out.data() + beforeEnd, s_Out.size() - beforeEnd);
    m_Queued.store(queued + s_Out.size());
    s_Sent += std::ssize(s_Out);
    s_Out.clear();
    if (m_Sleeping.load() != 0) Wake();
  }

  void Wake() const {
    m_Sleeping.store(false);
    m_Wake.Wake(1);
  }

  // Sending thread: what the ring holds goes in one call, the bytes that wrap round its end with it.
  void SendLoop() const {
    uint64_t sent = 0;
    while (!m_Stopping) {
      const uint64_t queued = m_Queued.load() - sent;
      if (queued == 0) {
        Sleep(sent);
        continue;
      }
      const size_t index = sent % c_RingLength;
      const size_t tail = std::min<size_t>(queued, c_RingLength - index);
      iovec pieces[2] = {{m_Ring + index, tail}, {m_Ring, queued - tail}};
      const msghdr message{.msg_iov = pieces, .msg_iovlen = queued > tail ? 2u : 1u};
      const ssize_t count = sendmsg(m_Socket, &message, MSG_NOSIGNAL);
      if (count <= 0) {
        m_Failed = true;
        return;
      }
      m_SentOut.store(sent += count);
    }
  }

  // The word is read before the flag is set, so a wake after the look at the position ends the wait.
  void Sleep(uint64_t sent) const {
    const uint32_t seen = m_Wake.Read();
    m_Sleeping.store(true);
    if (m_Queued.load() != sent || m_Stopping) {
      m_Sleeping.store(false);
      return;
    }
    m_Wake.Wait(seen);
  }

  template <class T>
  static void Put(std::string& to, T value) {
    to.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  static void PutText(std::string& to, std::string_view text) {
    to += static_cast<char>(text.size());
    to += text;
  }
  static int WriteInt(lua_State* L) {
    Put(s_Arguments, static_cast<int32_t>(luaL_checkinteger(L, 1)));
    return 0;
  }
  static int WriteString(lua_State* L) {
    size_t size = 0;
    const char* text = luaL_checklstring(L, 1, &size);
    PutText(s_Arguments, {text, size});
    return 0;
  }
  static int Invoke(lua_State* L) {
    std::string body;
    body += '\0';
    Put(body, s_SendId++);
    body += '\1';
    PutText(body, luaL_checkstring(L, 2));
    PutText(body, luaL_checkstring(L, 3));
    Put(body, int32_t{0});
    body += '\0';
    body += s_Arguments;
    s_Arguments.clear();
    std::string masked = "\x11\x22\x33";
    masked += static_cast<char>(body.size());
    masked += body;
    for (size_t i = 3; i < masked.size(); ++i) masked[i] = static_cast<char>(masked[i] ^ masked[i % 3]);
    s_Out += '\x12';
    Put(s_Out, static_cast<int32_t>(masked.size()));
    s_Out += masked;
    if (s_Running->m_Sending == BareSending::EachRequest) s_Running->Flush();
    if (s_Running->m_Sending == BareSending::AtOnce) s_Running->Queue();
    return 0;
  }

  static inline std::string s_Arguments, s_Out;
  static inline int32_t s_SendId = 0;
  static inline int64_t s_Sent = 0;
  static inline const BareSender* s_Running = nullptr;
  const Sink& m_Sink;
  const BareSending m_Sending;
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  lua_State* L = luaL_newstate();
  // The ring and the positions, apart from each other as ours keeps them.
  mutable uint8_t m_Ring[c_RingLength];
  alignas(c_CacheLineBytes) mutable std::atomic<uint64_t> m_Queued = 0;
  alignas(c_CacheLineBytes) mutable std::atomic<uint64_t> m_SentOut = 0;
  alignas(c_CacheLineBytes) mutable std::atomic<bool> m_Sleeping = false;
  mutable WakeWord m_Wake;
  mutable std::atomic<bool> m_Stopping = false, m_Failed = false;
  std::thread m_Thread;
};

/// The CPU of every thread until the sink has what was sent.
void MeasureRequests(LuaState& lua) {
  Sink sink;
  NetworkManager& manager = *NetworkManager::Instance();
  manager.ConnectLogin("127.0.0.1", ntohs(sink.address.sin_port));
  test::RunUntil([&] { return manager.activeNetworkInterface()->Valid(); });
  lua.DoString("Host.Engine.Time.timeScale = 0  -- no heartbeat");
  lua.globals().Set("caller", c_Caller);
  const LuaValue send = lua.DoString(R"(
    local S = Host.Network.LuaSerialization
    local manager = Host.Network.NetworkManager.Instance
    return load(caller)(S.WriteInt, S.WriteString, manager.NetworkInvoke, manager))")
                            .front();
  // The worker sends a frame's requests before the next frame, as it has the time to at a frame rate.
  const auto awaitSink = [](const Sink& to, int64_t bytes) {
    while (to.received() < bytes) std::this_thread::sleep_for(std::chrono::microseconds(20));
  };
  const int64_t before = sink.received();
  send.Call(c_RequestsAFrame);
  test::RunUntil([] { return false; }, 0.3);
  const int64_t aFrame = sink.received() - before;
  if (aFrame == 0) throw Error("nothing was sent");
  // The peer can have a frame a moment before the worker has counted it as sent; the next frame waits
  // for both, or a slow count would leave the ring too full for it and end the connection.
  const auto awaitSender = [](int64_t bytes) {
    while (NetworkProfiler::totalSenderBytes() < bytes)
      std::this_thread::sleep_for(std::chrono::microseconds(20));
  };
  const auto ours = [&] {
    const int64_t start = sink.received();
    const int64_t counted = NetworkProfiler::totalSenderBytes();
    for (int frame = 0; frame < c_RequestFrames; ++frame) {
      send.Call(c_RequestsAFrame);
      test::RunFrames();
      awaitSink(sink, start + aFrame * (frame + 1));
      awaitSender(counted + aFrame * (frame + 1));
    }
  };
  // Every side sends the same bytes: the rows would say nothing otherwise.
  const auto sendsAsOurs = [&](const BareSender& bare) {
    const int64_t bareFrame = bare.Run() / c_RequestFrames;
    if (bareFrame != aFrame)
      throw Error("the reference sends {0} bytes a frame, ours {1}", bareFrame, aFrame);
  };
  const auto reference = [&](const Sink& to, const BareSender& bare) {
    return [&awaitSink, to = &to, bare = &bare] {
      const int64_t start = to->received();
      const int64_t sent = bare->Run();
      awaitSink(*to, start + sent);
    };
  };
  // Ours queues each request in its ring and starts a worker when none runs; the worker sends at once
  // whatever the ring holds, and goes on while more was queued, so a frame goes out in the few sends
  // that its pace allows. The fair reference does just that with a thread of its own.
  Sink atOnceSink;
  const BareSender atOnce(atOnceSink, BareSending::AtOnce);
  sendsAsOurs(atOnce);
  bench::Compare("network: sending a request, against a sender that sends at once", c_Requests, ours,
                 reference(atOnceSink, atOnce), 1.5, bench::Clock::Processor);
  // Shown for comparison. The one that sends once a frame does less visible work than ours may: it
  // holds a frame's requests until the frame ends, where ours must send each as soon as it can.
  Sink onceSink;
  const BareSender once(onceSink, BareSending::OnceAFrame);
  sendsAsOurs(once);
  bench::Compare("network: sending a request, against one send a frame", c_Requests, ours,
                 reference(onceSink, once), bench::c_NoBar, bench::Clock::Processor);
  Sink eachSink;
  const BareSender each(eachSink, BareSending::EachRequest);
  bench::Compare("network: sending a request, against one send a request", c_Requests, ours,
                 reference(eachSink, each), bench::c_NoBar, bench::Clock::Processor);
  bench::ExpectNoAllocation("network: 50 frames of 100 requests", ours);
  manager.Reset();
}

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

/// A recv loop and hand-written C functions. `checked` makes them check what scripts rely on, as ours
/// do: no arguments, every read inside its push, a size that may take four more bytes, and text that
/// is UTF-8.
class BareClient {
 public:
  explicit BareClient(bool checked) : m_Checked(checked) {
    const int bufferSize = 65536;
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
    if (connect(m_Socket, m_Flood.generic(), sizeof m_Flood.address) != 0) throw Error("cannot connect");
    luaL_loadstring(L, c_Handler);
    if (checked) {
      for (const lua_CFunction read :
           {ReadSizeChecked, ReadChecked<int64_t>, ReadChecked<int32_t>, ReadStringChecked})
        lua_pushcfunction(L, read);
    } else {
      for (const lua_CFunction read : {Read<uint8_t>, Read<int64_t>, Read<int32_t>, ReadString})
        lua_pushcfunction(L, read);
    }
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
        s_End = buffer + at + 5 + length;
        lua_pushvalue(L, 1);
        if (lua_pcall(L, 0, 0, 0) != LUA_OK && m_Checked)
          throw Error("the checked handler failed: {0}", lua_tostring(L, -1));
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

  static void Check(lua_State* L, size_t size) {
    if (lua_gettop(L) != 0) luaL_error(L, "a read takes no arguments");
    if (size > static_cast<size_t>(s_End - s_Cursor)) luaL_error(L, "a read past the end of the push");
  }
  template <class T>
  static int ReadChecked(lua_State* L) {
    Check(L, sizeof(T));
    return Read<T>(L);
  }
  static int32_t TakeSize(lua_State* L) {
    Check(L, 1);
    const auto first = static_cast<uint8_t>(*s_Cursor++);
    if (first != 0xFF) return first;
    Check(L, sizeof(int32_t));
    int32_t size;
    std::memcpy(&size, std::exchange(s_Cursor, s_Cursor + sizeof size), sizeof size);
    if (size < 0) luaL_error(L, "a negative size");
    return size;
  }
  static int ReadSizeChecked(lua_State* L) {
    lua_pushinteger(L, TakeSize(L));
    return 1;
  }
  static bool IsUtf8(const unsigned char* at, const unsigned char* end) {
    while (at < end) {
      if (*at < 0x80) {
        ++at;
        continue;
      }
      const int more = *at >= 0xF0 ? 3 : *at >= 0xE0 ? 2 : *at >= 0xC2 ? 1 : -1;
      if (more < 0 || *at > 0xF4 || end - at <= more) return false;
      for (int i = 1; i <= more; ++i)
        if ((at[i] & 0xC0) != 0x80) return false;
      at += 1 + more;
    }
    return true;
  }
  static int ReadStringChecked(lua_State* L) {
    const int32_t size = TakeSize(L);
    Check(L, size);
    const auto* text = reinterpret_cast<const unsigned char*>(s_Cursor);
    if (!IsUtf8(text, text + size)) luaL_error(L, "text that is not UTF-8");
    lua_pushlstring(L, s_Cursor, size);
    s_Cursor += size;
    return 1;
  }

  static inline const char* s_Cursor;
  static inline const char* s_End;
  const bool m_Checked;
  Flood m_Flood;
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  lua_State* L = luaL_newstate();
};

}  // namespace

BENCHMARK(network) {
  LuaState lua;
  MeasureRequests(lua);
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
  const BareClient checked(true);
  bench::Compare(
      "network: a push read by Lua, against reads that check as ours do", c_Pushes, ours,
      [&] { checked.Run(); }, 1.2);
  const BareClient bare(false);
  bench::Compare(
      "network: a push read by Lua, against reads that check nothing", c_Pushes, ours, [&] { bare.Run(); },
      1.5);
  ours();
  // Lua makes each string of 46 bytes anew; ours takes it from the state's own blocks, which a
  // round recycles, where the bare client's state asks the C library for every one.
  const int64_t before = bench::Allocations();
  bare.Run();
  const int64_t inBareLua = bench::Allocations() - before;
  bench::ReportLimit("network: 100,000 pushes", static_cast<double>(allocations),
                     Format("allocations, against {0} in the bare client's Lua", inBareLua), 0);
  lua.DoString("collectgarbage()");
  const int heap = lua.memoryKilobytes();
  ours();
  lua.DoString("collectgarbage()");
  bench::ReportLimit("network: Lua heap kept after 100,000 pushes", lua.memoryKilobytes() - heap, "KB", 0);
  manager.Reset();
}

}  // namespace waystone
