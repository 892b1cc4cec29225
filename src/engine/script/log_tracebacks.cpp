#include "engine/base/log.h"
#include "engine/script/runtime.h"

namespace waystone::lua {
namespace {

/// Level 1 is the Lua function that called the host.
std::string TracebackOf(lua_State* L) {
  if (!lua_checkstack(L, LUA_MINSTACK)) return {};
  luaL_traceback(L, L, nullptr, 1);
  std::string traceback(ToText(L, -1));
  lua_pop(L, 1);
  return traceback;
}

}  // namespace

// The newest state serves; one that has been closed serves nothing.
void ServeLogTracebacks(const std::shared_ptr<Runtime>& runtime) {
  Log::SetStackTraceSource([weak = std::weak_ptr(runtime)]() -> std::string {
    const std::shared_ptr<Runtime> serving = weak.lock();
    if (!serving || !serving->main || !serving->running) return {};
    return TracebackOf(serving->running);
  });
}

}  // namespace waystone::lua
