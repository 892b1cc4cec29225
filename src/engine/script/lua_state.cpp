/*
 * Builds a Lua state, runs chunks in it and closes it; the state itself lives in a shared
 * lua::Runtime, through which held values reach it too. The constructor opens Lua's libraries,
 * narrows `require` and sets up `Host`, and later methods that touch the state get it from
 * Runtime::Open. DoString and `require` both compile through LoadChunk, the latter by way of
 * SearchModule and the added loaders. Setup and collection run inside lua::Protect, since an error
 * outside a protected call ends in Panic.
 */
#include "engine/script/lua_state.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/script/box.h"
#include "engine/script/convert.h"
#include "engine/script/metatables.h"

namespace waystone {
namespace {

using lua::Border;

/// `prefix` is Lua's mark for how the name is shown: '=' as it stands, '@' as a file.
void LoadChunk(lua_State* L, std::string_view code, char prefix, std::string_view name) {
  constexpr std::string_view c_ByteOrderMark = "\xEF\xBB\xBF";
  // luaL_loadbuffer, unlike luaL_loadfile, does not skip the mark and would report a syntax error.
  if (code.starts_with(c_ByteOrderMark)) code.remove_prefix(c_ByteOrderMark.size());
  // Success leaves the compiled function on top of the stack for the caller; failure leaves the
  // message there, which the exception copies.
  if (luaL_loadbuffer(L, code.data(), code.size(), (prefix + std::string(name)).c_str()) != LUA_OK) {
    throw ScriptError(std::string(lua::ToText(L, -1)));
  }
}

int SearchModule(lua_State* L) {
  const std::string name = luaL_checkstring(L, 1);
  const auto& loaders = lua::Runtime::Of(L).loaders;
  // By index, and a copy: a loader may add another.
  for (size_t i = 0; i < loaders.size(); ++i) {
    // The size is read again on each turn, so a loader added during this call is still asked in
    // the same search. The first one to give a module ends it.
    if (const std::optional<LuaState::Module> module = LuaState::Loader(loaders[i])(name)) {
      LoadChunk(L, module->code, '@', module->chunkName);
      lua::PushText(L, module->chunkName);
      // `require` calls the function with the module's name and this second value.
      return 2;
    }
  }
  // A text in place of a function sends `require` on to its next searcher, and joins its error
  // message if none succeeds.
  lua::PushText(L, Format("\n\tno loader serves '{0}'", name));
  return 1;
}

std::vector<std::string> HeldFunctions(lua_State* L) {
  std::vector<std::string> places;
  for (const lua::Function* function : lua::Runtime::Of(L).functions) {
    lua_Debug info;
    lua::PushReference(L, &function->reference);
    // The '>' takes the function off the stack, so each turn leaves the stack as it found it.
    lua_getinfo(L, ">S", &info);
    places.push_back(Format("{0}:{1}", info.short_src, info.linedefined));
  }
  // Ordered as text: "a.lua:10" comes before "a.lua:9". Functions defined on the same line keep an
  // entry each.
  std::ranges::sort(places);
  return places;
}

int ListHeldFunctions(lua_State* L) {
  lua_newtable(L);
  lua_Integer position = 0;
  for (const std::string& place : HeldFunctions(L)) {
    lua::PushText(L, place);
    lua_rawseti(L, -2, ++position);
  }
  return 1;
}

int PrintHeldFunctions(lua_State* L) {
  for (const std::string& place : HeldFunctions(L)) Log::Info("the host holds the Lua function at " + place);
  return 0;
}

int OpenUtilityModule(lua_State* L) {
  constexpr luaL_Reg c_Functions[] = {{"held_functions", Border<ListHeldFunctions>},
                                      {"print_held_functions", Border<PrintHeldFunctions>},
                                      {}};
  luaL_newlib(L, c_Functions);
  return 1;
}

int PrintToLog(lua_State* L) {
  std::vector<std::string> texts;
  // The count is taken before luaL_tolstring pushes its first text, and each text is popped again,
  // so the arguments keep their indexes. `print(1, nil)` logs "1", a tab and "nil".
  for (int index = 1, count = lua_gettop(L); index <= count; ++index, lua_pop(L, 1)) {
    luaL_tolstring(L, index, nullptr);
    texts.emplace_back(lua::ToText(L, -1));
  }
  Log::Info(Join(texts, "\t"));
  return 0;
}

/// Leaves `require` the preloaded modules and our loaders, and takes native libraries away.
void RestrictModules(lua_State* L) {
  lua_getglobal(L, "package");
  lua_pushnil(L);
  lua_setfield(L, -2, "loadlib");
  lua_pushliteral(L, "");
  lua_setfield(L, -2, "cpath");

  lua_getfield(L, -1, "preload");
  lua_pushcfunction(L, Border<OpenUtilityModule>);
  lua_setfield(L, -2, std::string(LuaState::c_UtilityModule).c_str());

  lua_getfield(L, -2, "searchers");
  // Cleared from the end, so that the list has no hole on the way: 4 and 3 go, 1 stays for
  // preloaded modules, and 2, which looks for Lua files, is overwritten below.
  for (auto last = static_cast<lua_Integer>(lua_rawlen(L, -1)); last > 2; --last) {
    lua_pushnil(L);
    lua_rawseti(L, -2, last);
  }
  lua_pushcfunction(L, Border<SearchModule>);
  lua_rawseti(L, -2, 2);
}

/// An error outside every protected call, after which Lua ends the process. Straight to the error
/// stream: the log would ask the broken state for a traceback.
int Panic(lua_State* L) {
  // Null for an error value that is neither a string nor a number, such as a table.
  const char* message = lua_tostring(L, -1);
  std::fprintf(stderr, "an unprotected error in a call to Lua: %s\n", message ? message : "(not a text)");
  return 0;
}

/// Lua tells a collector setting only in exchange for a new one.
int ReadSetting(lua_State* L, int setting) {
  // The 0 is in force only until the next call puts the old value back. Nothing is allocated in
  // between, so no collection runs under it.
  const int value = lua_gc(L, setting, 0);
  lua_gc(L, setting, value);
  return value;
}

}  // namespace

LuaState::LuaState() : m_Runtime(std::make_shared<lua::Runtime>()) {
  Registry::Instance();
  // The allocator is a member of the Runtime, which must therefore outlive the Lua state.
  lua_State* L = m_Runtime->main = lua_newstate(&lua::LuaAllocator::Allocate, &m_Runtime->allocator);
  if (!L) throw Error("no memory for a Lua state");
  // The pointer stored next goes into the extra space that Lua copies to each new coroutine, so
  // that a coroutine's lua_State leads to the same Runtime.
  lua_atpanic(L, Panic);
  *static_cast<lua::Runtime**>(lua_getextraspace(L)) = m_Runtime.get();
  lua::Protect(L, [L] {
    luaL_openlibs(L);
    // Needs the `package` table that luaL_openlibs makes. The `print` below must also come after
    // the libraries, or theirs would replace it.
    RestrictModules(L);
    lua_register(L, "print", Border<PrintToLog>);
    lua::CreateIdentityCache(L);
    lua::PushHostTable(L);
    lua_setglobal(L, "Host");
  });
  lua::ServeLogTracebacks(m_Runtime);
}

// Runs after a Dispose as well, so Close has to accept a state that is already closed.
LuaState::~LuaState() { m_Runtime->Close(); }

std::vector<LuaValue> LuaState::DoString(std::string_view code, std::string_view chunkName) {
  lua_State* L = m_Runtime->Open();
  const lua::StackGuard guard(L);
  LoadChunk(L, code, '=', chunkName);
  lua::CallProtected(L, 0, LUA_MULTRET);
  const lua::StackGuard room(L);
  std::vector<LuaValue> results;
  // The results lie between the two guards' tops: with 3 values below and two results, at 4 and 5.
  // A chunk that returns nothing gives an empty vector.
  for (int index = guard.top() + 1; index <= room.top(); ++index) results.push_back(lua::ToValue(L, index));
  return results;
}

void LuaState::AddLoader(Loader loader) { m_Runtime->loaders.push_back(std::move(loader)); }

LuaValue LuaState::globals() const {
  lua_State* L = m_Runtime->Open();
  const lua::StackGuard guard(L);
  lua_pushglobaltable(L);
  return lua::ToValue(L, -1);
}

LuaValue LuaState::NewTable() const {
  lua_State* L = m_Runtime->Open();
  const lua::StackGuard guard(L);
  lua_newtable(L);
  return lua::ToValue(L, -1);
}

// Protected, because a finalizer of the scripts may raise an error.
void LuaState::Tick() {
  lua_State* L = m_Runtime->Open();
  // LUA_GCSTEP would collect even after a script has stopped the collector, hence the question
  // first.
  if (lua_gc(L, LUA_GCISRUNNING, 0)) lua::Protect(L, [L] { lua_gc(L, LUA_GCSTEP, 0); });
}

void LuaState::FullCollect() {
  lua_State* L = m_Runtime->Open();
  lua::Protect(L, [L] { lua_gc(L, LUA_GCCOLLECT, 0); });
}

// Whole kilobytes, the rest dropped: 1,500,000 bytes give 1464.
int LuaState::memoryKilobytes() const { return lua_gc(m_Runtime->Open(), LUA_GCCOUNT, 0); }
int LuaState::collectorPause() const { return ReadSetting(m_Runtime->Open(), LUA_GCSETPAUSE); }
void LuaState::set_collectorPause(int percent) { lua_gc(m_Runtime->Open(), LUA_GCSETPAUSE, percent); }
int LuaState::collectorStepMultiplier() const { return ReadSetting(m_Runtime->Open(), LUA_GCSETSTEPMUL); }
void LuaState::set_collectorStepMultiplier(int percent) {
  lua_gc(m_Runtime->Open(), LUA_GCSETSTEPMUL, percent);
}
// Read without Open, so it needs no open state.
int LuaState::heldValueCount() const { return m_Runtime->references; }
bool LuaState::isDisposed() const { return !m_Runtime->main; }

void LuaState::Dispose() {
  if (isDisposed()) return;
  if (m_Runtime->callDepth > 0) throw Error("the Lua state cannot be disposed while a script is running");
  // Finalizers run here may release boxes that held callbacks, so functions kept only by garbage
  // are gone before the count.
  FullCollect();
  // Only functions stand in the way. Held tables and other values do not, and turn nil once the
  // state closes.
  if (const size_t held = m_Runtime->functions.size()) {
    throw Error("the Lua state cannot be disposed: the host still holds {0} of its functions", held);
  }
  m_Runtime->Close();
}

}  // namespace waystone
