#include "core/lua/lua_environment.h"

#include <gtest/gtest.h>

#include "engine/objects/frame.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

LuaEnvironment& AddHost() { return SceneObject::CreateService("host").AddComponent<LuaEnvironment>(); }

TEST(LuaEnvironment, TheCollectorHurriesFromAHundredUnitsAboveItsBase) {
  EXPECT_EQ(LuaEnvironment::StepMultiplierFor(10'000, 30), 200);
  EXPECT_EQ(LuaEnvironment::StepMultiplierFor(129'999, 30), 200);
  EXPECT_EQ(LuaEnvironment::StepMultiplierFor(130'000, 30), 5000);
}

TEST(LuaEnvironment, DisposingIsRefusedWhileTheHostHoldsAFunction) {
  EXPECT_FALSE(LuaEnvironment::DoString("error()"));
  AddHost();
  LuaEnvironment::DoString("Host.LuaEnvironment.onSyncScriptLoad = function() end");
  LuaEnvironment::DisposeLuaEnv();
  EXPECT_EQ(test::CountLogs("holds the Lua function at luaenvrdostring:1"), 1);
  ASSERT_TRUE(LuaEnvironment::LuaEnv());

  LuaEnvironment::Instance()->DestroyImmediate();
  EXPECT_FALSE(LuaEnvironment::LuaEnv());
}

TEST(LuaEnvironment, QuittingIsSilentWhateverTheScriptsLeft) {
  AddHost();
  LuaEnvironment::DoString(R"(
    Host.TimerManager.AddTimer(function() end)
    Host.Engine.SceneObject("a"):AddComponent(Host.XFPSListener).onLowFrame = function() end
    state = Host.LuaEnvironment.LuaEnv
  )");
  test::Logs().clear();
  Frame::Shutdown();
  EXPECT_TRUE(test::Logs().empty());
  EXPECT_FALSE(LuaEnvironment::LuaEnv());
}

}  // namespace
}  // namespace waystone
