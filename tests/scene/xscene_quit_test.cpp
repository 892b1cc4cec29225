#include <gtest/gtest.h>

#include "core/lua/lua_environment.h"
#include "engine/objects/frame.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

/// Gives every callback of the scene manager a script's function, asks for a map as the sample does
/// (without a package the load itself fails, which changes nothing here), runs `more` and quits.
void QuitAfterAskingForAMap(const std::string& more) {
  SceneObject::CreateService("host").AddComponent<LuaEnvironment>();
  LuaEnvironment::DoString(R"(
    for _, name in ipairs { "onProgress", "onProgressLoader", "onComplete", "onDisable", "onError" } do
      Host.XScene[name] = function() end
    end
    Host.XScene.LoadScene("meadow.scene")
  )");
  LuaEnvironment::DoString(more);
  test::Logs().clear();
  Frame::Shutdown();
}

TEST(XScene, AQuitLetsGoOfTheHandlersThatScriptsGaveTheSceneManager) {
  QuitAfterAskingForAMap("");
  EXPECT_EQ(test::CountLogs("cannot be disposed"), 0);
  EXPECT_FALSE(LuaEnvironment::LuaEnv());
}

TEST(XScene, AFunctionThatTheHostStillHoldsElsewhereIsReportedAtTheQuit) {
  QuitAfterAskingForAMap("Host.TimerManager.AddTimer(function() end)");
  EXPECT_EQ(test::CountLogs("the host holds the Lua function at "), 1);
  EXPECT_EQ(test::CountLogs("holds the Lua function at luaenvrdostring:1"), 1);
  EXPECT_EQ(test::CountLogs("cannot be disposed: the host still holds 1 of its functions"), 1);
}

}  // namespace
}  // namespace waystone
