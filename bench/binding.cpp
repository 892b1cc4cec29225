#include <lua.hpp>

#include <functional>

#include "bench/bench.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/describe.h"
#include "engine/script/lua_state.h"

namespace waystone {
namespace {

// A round is short, so that a second and a half holds a hundred pairs of them: one round slowed by
// a load beside it then moves the median of the pairs' ratios little.
constexpr int c_Calls = 100'000;
constexpr const char* c_CallLoop = "return function(counter, n) for i = 1, n do counter:Add(1) end end";
constexpr const char* c_ReadLoop =
    "return function(counter, n) local t for i = 1, n do t = counter.total end end";

/// Runs `work` with the stack deeper by one of a page's 16-byte places, the `round`th of a sequence
/// that spreads over the page. Where the stack lies within a page moves the time of either side by up
/// to a tenth, and a process keeps one place: a row timed at one place would show that process's luck
/// rather than the binding. Both sides of a pair of rounds run at the same place.
[[gnu::noinline]] void AtStackPlace(int round, const std::function<void()>& work) {
  constexpr int c_Places = 256;
  constexpr int c_Stride = 97;  // prime to c_Places, so that consecutive rounds lie far apart
  void* pad = __builtin_alloca(16 * ((round * c_Stride) % c_Places) + 16);
  asm volatile("" : : "r"(pad) : "memory");
  work();
}

struct Counter : Component {
  int64_t Add(int amount) { return total += amount; }
  int64_t total = 0;
};

/// The same class, bound by hand as a careful programmer would: its methods in a table, its fields
/// served by a C `__index` that looks there first, and the instance checked against the metatable
/// that every function holds as an upvalue, with no lookup by name.
class HandWritten {
 public:
  explicit HandWritten(Counter& counter) {
    luaL_dostring(L, c_CallLoop);
    luaL_dostring(L, c_ReadLoop);
    *static_cast<Counter**>(lua_newuserdata(L, sizeof &counter)) = &counter;
    lua_newtable(L);
    lua_newtable(L);
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, Add, 1);
    lua_setfield(L, -2, "Add");
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, Index, 2);  // the methods and the metatable
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
  }
  ~HandWritten() { lua_close(L); }

  void Call() const { Run(1); }
  void Read() const { Run(2); }

 private:
  /// The loop at `loop` over the counter.
  void Run(int loop) const {
    lua_pushvalue(L, loop);
    lua_pushvalue(L, 3);
    lua_pushinteger(L, c_Calls);
    lua_call(L, 2, 0);
  }

  /// The metatable is upvalue `metatable`.
  static Counter& Self(lua_State* L, int metatable) {
    void* box = lua_touserdata(L, 1);
    const bool isCounter = box && lua_getmetatable(L, 1) && lua_rawequal(L, -1, lua_upvalueindex(metatable));
    if (!isCounter) luaL_argerror(L, 1, "expected a Counter");
    lua_pop(L, 1);
    return **static_cast<Counter**>(box);
  }

  static int Index(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    size_t length = 0;
    const char* key = lua_tolstring(L, 2, &length);
    if (!key || std::string_view(key, length) != "total") return luaL_error(L, "Counter has no member");
    lua_pushinteger(L, Self(L, 2).total);
    return 1;
  }

  static int Add(lua_State* L) {
    lua_pushinteger(L, Self(L, 1).Add(static_cast<int>(luaL_checkinteger(L, 2))));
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

  int round = 0;
  const bench::Rounds rounds{.beforeRound = [&] { ++round; }};
  const auto placed = [&round](std::function<void()> work) {
    return [&round, work = std::move(work)] { AtStackPlace(round, work); };
  };
  bench::Compare("binding: method call", c_Calls, placed(call), placed([&] { handWritten.Call(); }), 1.0,
                 rounds);
  bench::Compare("binding: property read", c_Calls, placed(read), placed([&] { handWritten.Read(); }), 1.0,
                 rounds);
  bench::ExpectNoAllocation("binding: calls and reads", [&] { call(), read(); });

  lua.DoString("collectgarbage('stop')");
  const int before = lua.memoryKilobytes();
  call(), read();
  bench::ReportLimit("binding: growth of the Lua heap", lua.memoryKilobytes() - before, "KB", 0);
}

}  // namespace waystone
