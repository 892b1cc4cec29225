/*
 * Times a frame in which the engine calls 1,000 Lua functions, spread over timers, update handlers
 * and the listeners of one event, against the same number of functions called straight through the
 * Lua C API. Each side has a Lua state of its own. The engine's side first proves by the global
 * count that every function ran, and is then measured for time, allocations and growth of the Lua
 * heap.
 */
#include <lua.hpp>

#include "bench/bench.h"
#include "core/timers/timer_manager.h"
#include "engine/objects/frame.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Timers = 400;
constexpr int c_Updates = 300;
constexpr int c_Listeners = 300;
constexpr int c_Callbacks = c_Timers + c_Updates + c_Listeners;
constexpr int c_Frames = 20;

/// Each call makes a function of its own, as a game's scripts do, that counts what it is given.
constexpr const char* c_Counter = R"(
  calls = 0
  return function() return function(step) calls = calls + (step or 1) end end)";

/// The same functions, called by hand from C, each with a handler for its errors as ours have.
class HandWritten {
 public:
  HandWritten() {
    luaL_openlibs(L);
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    m_Handler = luaL_ref(L, LUA_REGISTRYINDEX);
    luaL_dostring(L, c_Counter);
    for (int& function : m_Functions) {
      // lua_call takes the function it calls off the stack, so the maker is copied first and stays
      // for the next round. The registry reference keeps each new function from being collected.
      lua_pushvalue(L, -1);
      lua_call(L, 0, 1);
      function = luaL_ref(L, LUA_REGISTRYINDEX);
    }
  }
  ~HandWritten() { lua_close(L); }

  void Frames() const {
    for (int frame = 0; frame < c_Frames; ++frame) {
      for (int index = 0; index < c_Callbacks; ++index) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_Handler);
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_Functions[index]);
        const bool takesStep = index >= c_Timers + c_Updates;
        if (takesStep) lua_pushinteger(L, 1);
        // takesStep doubles as the number of arguments. The handler lies below the function, at -2
        // without an argument and at -3 with one. The call removes the function and its argument
        // but not the handler, which the pop below takes off.
        if (lua_pcall(L, takesStep, 0, -2 - takesStep) != LUA_OK) throw Error("{0}", lua_tostring(L, -1));
        lua_pop(L, 1);
      }
    }
  }

 private:
  lua_State* L = luaL_newstate();
  int m_Handler = LUA_NOREF;
  std::array<int, c_Callbacks> m_Functions{};
};

}  // namespace

BENCHMARK(callbacks) {
  LuaState lua;
  const LuaValue make = lua.DoString(c_Counter).front();
  for (int timer = 0; timer < c_Timers; ++timer) {
    TimerManager::AddFrame(make.Call<LuaValue>().As<Callback<void()>>(), 1, 0, 1);
  }
  for (int update = 0; update < c_Updates; ++update)
    Frame::On(Phase::Update).Add(make.Call<LuaValue>().As<Callback<void()>>());
  Event<int> event;
  for (int listener = 0; listener < c_Listeners; ++listener)
    event.Add(make.Call<LuaValue>().As<Callback<void(int)>>());
  Frame::On(Phase::Update).Add([&event] { event.Invoke(1); });
  test::RunFrames(2);

  const HandWritten handWritten;
  const auto frames = [] { test::RunFrames(c_Frames); };
  // The two frames above have counted already. From zero, 20 frames of 1,000 calls that add one
  // each must give 20,000.
  lua.globals().Set("calls", 0);
  frames();
  if (lua.globals().Get<int>("calls") != c_Callbacks * c_Frames) throw Error("not every callback ran");
  bench::Compare(
      "callbacks: a frame of 1,000 Lua callbacks", c_Frames * c_Callbacks, frames,
      [&] { handWritten.Frames(); }, 1.5);
  bench::ExpectNoAllocation("callbacks: a frame of 1,000", frames);

  // With the collector stopped even short-lived garbage stays in the heap, so it shows in the
  // difference.
  lua.DoString("collectgarbage('stop')");
  const int before = lua.memoryKilobytes();
  frames();
  bench::ReportLimit("callbacks: growth of the Lua heap", lua.memoryKilobytes() - before, "KB", 0);
  // A full collection before and after leaves only what is still reachable to be compared.
  lua.DoString("collectgarbage('restart') collectgarbage()");
  const int heap = lua.memoryKilobytes();
  frames();
  lua.DoString("collectgarbage()");
  bench::ReportLimit("callbacks: Lua heap kept after the frames", lua.memoryKilobytes() - heap, "KB", 0);
}

}  // namespace waystone
