/*
 * Publishes the Lua host, its module loader, the text interface and the routine component to the
 * scripts. Most entries name members directly. Lambdas are used where the script's way of calling
 * differs from the C++ one, and RequiredState where a missing state must become an error.
 */
#include "core/config/launch_modes.h"
#include "core/lua/host_lua_interface.h"
#include "core/lua/lua_environment.h"
#include "core/lua/lua_loader.h"
#include "core/lua/lua_routine.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

// Answers a reference, so the null that LuaEnv gives before creation and after disposal has to be
// turned into an error here.
LuaState& RequiredState() {
  if (!LuaEnvironment::LuaEnv()) throw Error("null reference: there is no Lua state");
  return *LuaEnvironment::LuaEnv();
}

}  // namespace

BINDINGS(LuaHost) {
  // DisposeLuaEnv is static in C++ but registered as a method, so its lambda takes the host and
  // ignores it. initError is read-only because the start alone reports through it, while the
  // progress fields can also be set by scripts.
  registry.Class<LuaEnvironment, Component>("LuaEnvironment")
      .StaticProperty("Instance", &LuaEnvironment::Instance)
      .StaticProperty("LuaEnv", &RequiredState, Outward)
      .StaticField("maxGcStepmul", &LuaEnvironment::maxGcStepmul)
      .StaticField("onSyncScriptLoad", &LuaEnvironment::onSyncScriptLoad)
      .Static("CreateLuaEnv", &LuaEnvironment::CreateLuaEnv)
      .Static("DoString", &LuaEnvironment::DoString)
      .Static("LuaExist", &LuaEnvironment::LuaExist)
      .Field("initProgress", &LuaEnvironment::initProgress)
      .Field("initProgressText", &LuaEnvironment::initProgressText)
      .Field("initError", &LuaEnvironment::initError, ReadOnly)
      .Field("isLaunchMainLua", &LuaEnvironment::isLaunchMainLua)
      .Field("baseMem", &LuaEnvironment::baseMem)
      .Method("LuaMain", &LuaEnvironment::LuaMain)
      .Method("GCOptimize", &LuaEnvironment::GCOptimize)
      .Method("AddPreLoadScript", &LuaEnvironment::AddPreLoadScript)
      .Method("DisposeLuaEnv", [](LuaEnvironment&) { LuaEnvironment::DisposeLuaEnv(); }, Outward);

  // assetBundleModeLocalCode is kept in LaunchModes and only shown under this class, without the
  // right to change it.
  registry.Class<LuaLoader>("LuaLoader")
      .StaticField("LuaPath", &LuaLoader::LuaPath)
      .StaticField("recordRequire", &LuaLoader::recordRequire, Outward)
      .StaticField("assetBundleModeLocalCode", &LaunchModes::assetBundleModeLocalCode, ReadOnly);

  registry.Class<HostLuaInterface>("HostLuaInterface")
      .Static("InitAllInterface", &HostLuaInterface::InitAllInterface)
      .Static("UnAllInterface", &HostLuaInterface::UnAllInterface)
      .Static("GetLanguage", &HostLuaInterface::GetLanguage);

  using Done = Callback<void()>;
  // One name with three overloads, chosen by what is waited for: a wait, a routine or a piece of
  // work. A null wait or null work becomes a wait for the next frame, so the callback still has
  // something to follow; a routine is passed on as it is.
  registry.Class<LuaRoutine, Component>("LuaRoutine")
      .Method("YieldAndCallback", [](LuaRoutine& self, const Wait* wait,
                                     Done done) { self.YieldAndCallback(wait ? *wait : NextFrame(), done); })
      .Method("YieldAndCallback",
              [](LuaRoutine& self, Routine routine, Done done) { self.YieldAndCallback(routine, done); })
      .Method("YieldAndCallback", [](LuaRoutine& self, std::shared_ptr<Waitable> work, Done done) {
        self.YieldAndCallback(work ? Wait(work) : NextFrame(), done);
      });
}

}  // namespace waystone
