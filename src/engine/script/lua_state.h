#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/lua_value.h"

namespace waystone {

namespace lua {
struct Runtime;
}

/// A Lua state in which every described class stands below the global `Host`, made when a script
/// first reaches it, so that a fresh state costs little more than Lua's own. `require` finds
/// only what the added loaders serve: no files of its own and no native libraries.
/// Main thread only.
class LuaState {
 public:
  struct Module {
    std::string code;
    /// How errors and tracebacks name it.
    std::string chunkName;
  };
  using Loader = Callback<std::optional<Module>(const std::string& moduleName)>;

  /// The module whose `print_held_functions()` logs where each function that the host holds was
  /// defined, and whose `held_functions()` returns that list.
  static constexpr std::string_view c_UtilityModule = "host.util";

  LuaState();
  LuaState(const LuaState&) = delete;
  /// Closes the state even while the host holds functions; calling one of those is then an error.
  ~LuaState();

  /// Runs a chunk and returns its results. Throws ScriptError.
  std::vector<LuaValue> DoString(std::string_view code, std::string_view chunkName = "chunk");
  /// Loaders are asked in the order of adding.
  void AddLoader(Loader loader);

  LuaValue globals() const;
  LuaValue NewTable() const;

  /// Once a frame: a small step of the collector, so that what idle scripts dropped is released.
  void Tick();
  void FullCollect();
  int memoryKilobytes() const;
  int collectorPause() const;
  void set_collectorPause(int percent);
  int collectorStepMultiplier() const;
  void set_collectorStepMultiplier(int percent);

  /// How many Lua values, functions included, the host holds.
  int heldValueCount() const;
  /// Closes the state. Throws, changing nothing, while a script is running or the host still holds
  /// Lua functions as callbacks.
  void Dispose();
  bool isDisposed() const;

 private:
  std::shared_ptr<lua::Runtime> m_Runtime;
};

}  // namespace waystone
