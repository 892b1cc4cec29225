#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/script/lua_state.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"

// Runs one Lua file in the Lua host, with the global `Test`. Exits with 0 when the file returns, else with 1.
// "--package" first starts the asset system on a package. "--cold" starts nothing: the file calls Test.boot.
namespace waystone::test {
namespace {

/// Quietly, so that the file begins with an empty log.
void StartLuaHost() {
  const XLogger::DebugLevel level = XLogger::s_DebugLevel.exchange(XLogger::DebugLevel::WARNING);
  SceneObject::CreateService("LuaEnvironment").AddComponent<LuaEnvironment>();
  XLogger::s_DebugLevel = level;
}

/// The folders whose modules the file may require: its own and, for a file of the project's tests,
/// each one above it up to the tests' folder, nearest first. So `require "stage"` finds the stage of
/// the nearest folder, and `require "scene.stage"` the scene tests' from anywhere in the tests.
std::vector<std::filesystem::path> ModuleFolders(const std::filesystem::path& file) {
  const std::filesystem::path tests = SourceFolder() / "tests";
  std::vector<std::filesystem::path> folders{std::filesystem::weakly_canonical(file).parent_path()};
  const auto inside = [&tests](const std::filesystem::path& folder) {
    const auto [end, _] = std::mismatch(tests.begin(), tests.end(), folder.begin(), folder.end());
    return end == tests.end() && folder != tests;
  };
  while (inside(folders.back())) folders.push_back(folders.back().parent_path());
  return folders;
}

void ServeModulesFrom(LuaState& lua, std::vector<std::filesystem::path> folders) {
  lua.AddLoader([folders = std::move(folders)](const std::string& name) -> std::optional<LuaState::Module> {
    for (const std::filesystem::path& folder : folders) {
      const std::filesystem::path path = folder / (Replace(name, ".", "/") + ".lua");
      if (FileExists(path)) return LuaState::Module{ReadFile(path), path};
    }
    return std::nullopt;
  });
}

void RunFile(LuaState& lua, const std::filesystem::path& file) {
  ServeModulesFrom(lua, ModuleFolders(file));
  lua.DoString("Test, Host.Test = Host.Test, nil");
  lua.DoString(ReadFile(file), file.filename().native());
}

}  // namespace
}  // namespace waystone::test

int main(int argc, char** argv) {
  using namespace waystone;
  const std::string_view mode = argc == 4 ? argv[2] : "";
  if (argc != 2 && mode != "--package" && mode != "--cold") {
    return std::fputs("usage: waystone_script FILE.lua [--package DIR | --cold DIR]\n", stderr), 2;
  }
  const test::Harness harness;
  const bool passed = Guarded([&] {
    if (!mode.empty()) Device::packageFolder = std::filesystem::canonical(argv[3]);
    if (mode == "--package") test::StartAssets();
    mode == "--cold" ? LuaEnvironment::CreateLuaEnv() : test::StartLuaHost();
    test::RunFile(*LuaEnvironment::LuaEnv(), argv[1]);
  });
  return passed ? 0 : 1;
}
