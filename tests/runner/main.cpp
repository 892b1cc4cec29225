#include <cstdio>
#include <filesystem>

#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"

// Runs one Lua file in the Lua host, with the global `Test`. Exits with 0 when the file returns, else with 1.
namespace waystone::test {
namespace {

/// Quietly, so that the file begins with an empty log.
LuaState& StartLuaHost() {
  const XLogger::DebugLevel level = XLogger::s_DebugLevel.exchange(XLogger::DebugLevel::WARNING);
  SceneObject::CreateService("LuaEnvironment").AddComponent<LuaEnvironment>();
  XLogger::s_DebugLevel = level;
  return *LuaEnvironment::LuaEnv();
}

/// Lets the file require the modules that lie beside it.
void ServeModulesFrom(LuaState& lua, const std::filesystem::path& folder) {
  lua.AddLoader([folder](const std::string& name) -> std::optional<LuaState::Module> {
    const std::filesystem::path path = folder / (Replace(name, ".", "/") + ".lua");
    if (!FileExists(path)) return std::nullopt;
    return LuaState::Module{ReadFile(path), path};
  });
}

void RunFile(LuaState& lua, const std::filesystem::path& file) {
  ServeModulesFrom(lua, file.parent_path());
  lua.DoString("Test, Host.Test = Host.Test, nil");
  lua.DoString(ReadFile(file), file.filename().native());
}

}  // namespace
}  // namespace waystone::test

int main(int argc, char** argv) {
  using namespace waystone;
  const bool hasPackage = argc == 4 && argv[2] == std::string_view("--package");
  if (argc != 2 && !hasPackage)
    return std::fputs("usage: waystone_script FILE.lua [--package DIR]\n", stderr), 2;
  const test::Harness harness;
  const bool passed = Guarded([&] {
    if (hasPackage) Device::packageFolder = std::filesystem::canonical(argv[3]);
    test::RunFile(test::StartLuaHost(), argv[1]);
  });
  return passed ? 0 : 1;
}
