/*
 * Lets a script start the game by adding a Launcher to a new scene object, and count the objects
 * and the values held by the Lua environment.
 */
#include "boot/launcher.h"
#include "core/lua/lua_environment.h"
#include "engine/reflect/describe.h"
#include "engine/script/lua_state.h"
#include "tests/runner/test_global.h"

namespace waystone {

BINDINGS(TestBoot) {
  registry.Extend<test::TestGlobal>()
      .Static("boot", [] { SceneObject::Create(Launcher::c_RootName).AddComponent<Launcher>(); })
      .Static("objects", [] { return Count(Object::All()); })
      .Static("heldValues", [] { return LuaEnvironment::LuaEnv()->heldValueCount(); });
}

}  // namespace waystone
