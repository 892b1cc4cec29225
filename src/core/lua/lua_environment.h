#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/script/lua_state.h"

namespace waystone {

class LuaLoader;

/// The host of the one Lua state. Adding the component gives the state its module loader and its
/// prelude; LuaMain then hands the game to the scripts. Main thread only.
class LuaEnvironment final : public Component {
 public:
  /// The `initProgress` of a start that has reached the main module.
  static constexpr float c_Started = 10;
  static constexpr int maxGcStepmul = 5000;

  /// Empty until the component is added.
  static Handle<LuaEnvironment> Instance() { return m_Instance; }
  /// Null before CreateLuaEnv and after the state is disposed.
  static LuaState* LuaEnv();
  /// Does nothing when there is a state. It is closed when the program ends.
  static void CreateLuaEnv();
  /// Refused, with a warning, while the host holds Lua functions or a script is running.
  static void DisposeLuaEnv();

  /// Nothing without a host. Throws ScriptError.
  static std::optional<std::vector<LuaValue>> DoString(std::string_view code);
  static bool LuaExist(const std::string& codeName);
  void AddPreLoadScript(std::string path);

  /// Waits for the code bundle, lets "game.require" prepare, and starts "game.main".
  void LuaMain();

  /// From now on the collector hurries whenever memory has grown far beyond what is in use now.
  void GCOptimize();
  static int StepMultiplierFor(int memoryKilobytes, int baseMem);

  /// 0 to 1 while the code bundle opens, then 1 plus the progress of "game.require", then c_Started.
  float initProgress = 0;
  std::string initProgressText;
  /// Why the start will never reach the main module; empty while it may.
  std::string initError;
  /// When cleared, the start leaves out the main module, once.
  bool isLaunchMainLua = true;
  /// In units of 1000 KB. 0 leaves the collector alone.
  int baseMem = 0;

  /// After each module that was preloaded, with its name.
  static inline Callback<void(const std::string&)> onSyncScriptLoad;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void InitLuaEnv();
  Routine WaitLuaReadyfinish();
  Routine WaitForCode();
  Routine PrepareScripts();
  void StartMainModule();

  static inline Handle<LuaEnvironment> m_Instance;
  std::shared_ptr<LuaLoader> m_LuaLoader;
};

}  // namespace waystone
