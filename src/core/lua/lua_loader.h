#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/objects/scene_object.h"

namespace waystone {

class Bundle;

/// Supplies the source of the modules that scripts require: from the code bundle, from the bundle
/// "tempcode" inside it, or from the script folder. Its routines run on the Lua host, which owns it.
/// Main thread only.
class LuaLoader {
 public:
  static constexpr std::string_view s_LuaAssetBundleName = "00/00000000000000000000000000000000.asset";
  static constexpr std::string_view c_Tempcode = "tempcode";

  /// Starts opening the code bundle.
  explicit LuaLoader(Component& host);
  LuaLoader(const LuaLoader&) = delete;

  /// Takes a module's name, which it replaces by its path when the code bundle does not serve it.
  std::optional<std::string> LoadData(std::string& filepath);
  /// In a bundle it finds neither a name with capitals nor a module of "tempcode".
  bool CheckLuaExist(const std::string& fileName) const;
  /// Has the module read ahead of its first use. One module is read a frame.
  void AddPreLoadScript(std::string name);

  /// The progress will never reach 1.
  bool hasFailed() const { return initPrgoress < 1 && !m_Opening.isRunning(); }
  static std::string s_LogFilePath();

  /// Of opening the code, from 0 to 1.
  float initPrgoress = 0;
  /// The script folder, with a closing slash. Each new loader puts it back beside the package.
  static inline std::string LuaPath;
  /// Notes every module that is asked for in "require.log".
  static inline bool recordRequire = false;

 private:
  using Names = std::unordered_set<std::string>;

  Routine LoadLuaAssetBundle();
  Routine OpenCodeBundle(std::string path);
  Routine OpenTempcode(std::string bytes);
  void InitSerializedObject() const;

  bool servesFromBundle() const;
  std::optional<std::string> GetLuaScript(const std::string& name);
  std::optional<std::string> TakePreloaded(const std::string& name);

  Routine PreLoadScript();
  Routine PreLoadFromBundle(std::string name);
  void StorePreloaded(const std::string& name, std::string code);

  Handle<Component> m_Host;
  Routine m_Opening;
  Handle<Bundle> m_ScriptsAssetBundle;
  Handle<Bundle> m_TempcodeAssetBundle;
  // The code bundle's assets, without their extensions and with them.
  Names m_ParentCode;
  Names m_luaAssetName;

  std::unordered_map<std::string, std::string> m_Scripts;
  std::deque<std::string> m_WaitLoadCodeNames;
  Routine m_WaitLoadRoutine;
};

}  // namespace waystone
