#pragma once

#include <string>

#include "engine/script/lua_state.h"

namespace waystone {

/// How widgets ask the scripts for their texts. Main thread only.
class HostLuaInterface {
 public:
  using Language = Callback<std::string(int)>;

  /// Binds the global `get_lan` as it is now. The start does so before any game script has run, so
  /// the scripts call this again once they have defined it.
  static void InitAllInterface(const LuaState& luaEnv) {
    s_Language = luaEnv.globals().Get<Language>("get_lan");
  }
  static void UnAllInterface() { s_Language = nullptr; }
  static std::string GetLanguage(int id) { return s_Language ? s_Language(id) : "⊙"; }

 private:
  static inline Language s_Language;
};

}  // namespace waystone
