#include "core/config/launch_modes.h"
#include "core/lua/lua_environment.h"
#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"

namespace waystone {
namespace {

/// A new host, with a new module loader, on the state that the file runs in.
LuaEnvironment& RestartLuaHost(bool assetBundleMode, bool localCode) {
  LaunchModes::assetBundleMode = assetBundleMode;
  LaunchModes::assetBundleModeLocalCode = localCode;
  SceneObject& object = LuaEnvironment::Instance()->sceneObject();
  LuaEnvironment::Instance()->DestroyImmediate();
  return object.AddComponent<LuaEnvironment>();
}

}  // namespace

BINDINGS(TestLuaHost) {
  registry.Extend<test::TestGlobal>().Static("restartLuaHost", &RestartLuaHost, Defaults(false, false));
}

}  // namespace waystone
