#include <lua.hpp>

#include "bench/bench.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/describe.h"
#include "engine/script/lua_state.h"

namespace waystone {
namespace {

constexpr int c_Calls = 1'000'000;
constexpr const char* c_CallLoop = "return function(counter, n) for i = 1, n do counter:Add(1) end end";
constexpr const char* c_ReadLoop =
    "return function(counter, n) local t for i = 1, n do t = counter.total end end";

struct Counter : Component {
  int64_t Add(int amount) { return total += amount; }
  int64_t total = 0;
};

/// The same method, bound by hand in the usual way.
class HandWritten {
 public:
  explicit HandWritten(Counter& counter) {
    luaL_dostring(L, c_CallLoop);
    *static_cast<Counter**>(lua_newuserdata(L, sizeof &counter)) = &counter;
    luaL_newmetatable(L, "Counter");
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, Add);
    lua_setfield(L, -2, "Add");
    lua_setmetatable(L, -2);
  }
  ~HandWritten() { lua_close(L); }

  void Run() const {
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushinteger(L, c_Calls);
    lua_call(L, 2, 0);
  }

 private:
  static int Add(lua_State* L) {
    Counter* counter = *static_cast<Counter**>(luaL_checkudata(L, 1, "Counter"));
    lua_pushinteger(L, counter->Add(static_cast<int>(luaL_checkinteger(L, 2))));
    return 1;
  }

  lua_State* L = luaL_newstate();
};

}  // namespace

BINDINGS(Bench) {
  registry.Class<Counter, Component>("Counter").Method("Add", &Counter::Add).Field("total", &Counter::total);
}

BENCHMARK(binding) {
  Counter& counter = SceneObject::Create("counter").AddComponent<Counter>();
  const HandWritten handWritten(counter);
  LuaState lua;
  lua.globals().Set("counter", counter);
  const LuaValue calls = lua.DoString(c_CallLoop).front();
  const LuaValue reads = lua.DoString(c_ReadLoop).front();
  const auto call = [&] { calls.Call(counter, c_Calls); };
  const auto read = [&] { reads.Call(counter, c_Calls); };

  bench::Compare("binding: method call", c_Calls, call, [&] { handWritten.Run(); }, 1.2);
  bench::Compare("binding: property read", c_Calls, read, [&] { handWritten.Run(); }, 1.0);
  bench::ExpectNoAllocation("binding: calls and reads", [&] { call(), read(); });

  lua.DoString("collectgarbage('stop')");
  const int before = lua.memoryKilobytes();
  call(), read();
  bench::ReportLimit("binding: growth of the Lua heap", lua.memoryKilobytes() - before, "KB", 0);
}

}  // namespace waystone
