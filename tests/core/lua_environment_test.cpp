/*
 * Covers how the Lua state ends while host objects still hold functions of its scripts. Scripts
 * hand functions to the host, then the state is disposed by a direct call, by destroying its
 * component or by quitting through Frame::Shutdown. The direct call is refused while a function is
 * held; quitting logs what is held, and LuaEnv() is empty afterwards all the same.
 */
#include "core/lua/lua_environment.h"

#include <gtest/gtest.h>

#include "engine/objects/frame.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

LuaEnvironment& AddHost() { return SceneObject::CreateService("host").AddComponent<LuaEnvironment>(); }

TEST(LuaEnvironment, TheCollectorHurriesFromAHundredUnitsAboveItsBase) {
  EXPECT_EQ(LuaEnvironment::StepMultiplierFor(10'000, 30), 200);
  // The base counts in thousands: 30 plus 100 gives 130, so 130'000 is the first amount that
  // hurries.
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

/// Leaves a timer and a component's callback holding functions of the scripts, and quits.
void QuitHolding(const std::string& script) {
  AddHost();
  LuaEnvironment::DoString(R"(
    Host.TimerManager.AddTimer(function() end)
    Host.Engine.SceneObject("a"):AddComponent(Host.XFPSListener).onLowFrame = function() end
    state = Host.LuaEnvironment.LuaEnv
  )");
  LuaEnvironment::DoString(script);
  // Drops what the setup logged, so the callers' counts cover the quit alone.
  test::Logs().clear();
  Frame::Shutdown();
}

TEST(LuaEnvironment, QuittingTellsWhichFunctionsTheHostStillHoldsPastItsDestroyedObjects) {
  QuitHolding("");
  EXPECT_EQ(test::CountLogs("holds the Lua function at luaenvrdostring:2"), 1);
  EXPECT_EQ(test::CountLogs("holds the Lua function at luaenvrdostring:3"), 0);
  EXPECT_EQ(test::CountLogs("cannot be disposed: the host still holds 1 of its functions"), 1);
  EXPECT_FALSE(LuaEnvironment::LuaEnv());
}

TEST(LuaEnvironment, QuittingWithOnlyDestroyedObjectsHoldingFunctionsDisposesTheState) {
  AddHost();
  LuaEnvironment::DoString(
      "Host.Engine.SceneObject('panel'):AddComponent(Host.XFPSListener).onLowFrame = function() end");
  test::Logs().clear();
  Frame::Shutdown();
  EXPECT_EQ(test::CountLogs("cannot be disposed"), 0);
  EXPECT_FALSE(LuaEnvironment::LuaEnv());
}

TEST(LuaEnvironment, ASpoiltDumpDoesNotHideWhyTheStateWasKept) {
  // Takes the place of the loaded module, so the dump itself raises an error during the quit.
  QuitHolding(
      "package.loaded['host.util'] = { print_held_functions = function() error 'the dump broke' end }");
  EXPECT_EQ(test::CountLogs("the dump broke"), 1);
  EXPECT_EQ(test::CountLogs("cannot be disposed: the host still holds 1 of its functions"), 1);
}

}  // namespace
}  // namespace waystone
