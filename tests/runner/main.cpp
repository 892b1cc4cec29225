#include <cstdio>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"

// Runs one Lua file with the global `Test`. Exits with 0 when the file returns, else with 1.
namespace waystone::test {
namespace {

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
  if (argc != 2) return std::fputs("usage: waystone_script FILE.lua\n", stderr), 2;
  LuaState lua;
  const test::Harness harness;
  return Guarded([&] { test::RunFile(lua, argv[1]); }) ? 0 : 1;
}
