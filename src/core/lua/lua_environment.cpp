/*
 * Owns the one Lua state and leads the game's start through it. Waking creates the state, adds the
 * module loader and runs the prelude. LuaMain then starts a routine that waits for the code
 * bundle, loads the utility module, lets "game.require" prepare and runs "game.main", and that
 * reports through initProgress and initError. Each frame the state is ticked and its collector
 * tuned. The state is kept outside the component because it can outlive it when disposal is
 * refused.
 */
#include "core/lua/lua_environment.h"

#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/lua/host_lua_interface.h"
#include "core/lua/lua_loader.h"
#include "engine/base/build_kind.h"
#include "engine/base/files.h"
#include "engine/content/resources.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr int c_KilobytesPerUnit = 1000;
// With units of 1000 KB this is a growth of 100,000 KB.
constexpr int c_UnitsBeforeHurrying = 100;
constexpr int c_MinGcStepmul = 200;
constexpr int c_TunedGcPause = 100;
constexpr int c_FramesPerTuning = 5;

std::unique_ptr<LuaState> m_LuaEnv;

LuaState& State() {
  if (!m_LuaEnv) throw Error("null reference: the Lua state is disposed");
  return *m_LuaEnv;
}

std::string RequireUtilityModule() { return Format("require '{0}'", LuaState::c_UtilityModule); }

[[maybe_unused]] void RunDeveloperScript() {
  const std::optional<std::string> code = TryReadFile(AssetDefine::ExternalSDCardsPath() + "x.lua");
  // A missing file runs nothing, and a script error is only logged, so LuaMain goes on to the
  // start in both cases.
  try {
    if (code) State().DoString(*code, "launcher");
  } catch (const Error& error) {
    XLogger::ERROR(error.what());
  }
}

}  // namespace

LuaState* LuaEnvironment::LuaEnv() { return m_LuaEnv.get(); }

void LuaEnvironment::CreateLuaEnv() {
  // A state whose disposal was refused is still here when another host wakes, and that host takes
  // it over.
  if (m_LuaEnv) return;
  m_LuaEnv = std::make_unique<LuaState>();
  // Without asking: static callbacks hold Lua functions to the last, and will not be called again.
  Frame::AtExit([] { m_LuaEnv.reset(); });
}

void LuaEnvironment::DisposeLuaEnv() {
  if (!m_LuaEnv) return;
  try {
    // A refusal is thrown from here, so the reset below is skipped and the state stays usable.
    m_LuaEnv->Dispose();
    m_LuaEnv.reset();
  } catch (const Error& error) {
    // The scripts may have spoilt the dump; the warning still says why the state lives on.
    Guarded([] {
      m_LuaEnv->DoString("(" + RequireUtilityModule() + ").print_held_functions()", "DisposeLuaEnv");
    });
    XLogger::WARNING(error.what());
  }
}

void LuaEnvironment::OnWake() {
  m_Instance = this;
  InitLuaEnv();
}

// The order counts: State() throws until the state exists, and the loader's closure uses
// m_LuaLoader, which must be set before a script can ask for a module.
void LuaEnvironment::InitLuaEnv() {
  CreateLuaEnv();
  m_LuaLoader = std::make_shared<LuaLoader>(*this);
  State().AddLoader({this, [this](const std::string& name) -> std::optional<LuaState::Module> {
                       std::string filepath = name;
                       std::optional<std::string> code = m_LuaLoader->LoadData(filepath);
                       if (!code) return std::nullopt;
                       return LuaState::Module{std::move(*code), std::move(filepath)};
                     }});
  XLogger::DEBUG("LuaEnvironment::InitLuaEnv launcher .");
  State().DoString(Resources::Read("prelude.lua").value(), "m_init");
}

void LuaEnvironment::OnDestroy() {
  // This callback and the language function may hold Lua functions, and held functions make
  // DisposeLuaEnv refuse, so both are let go first.
  onSyncScriptLoad = nullptr;
  HostLuaInterface::UnAllInterface();
  // At shutdown the components that go after this one still call their scripts.
  if (Frame::isPlaying()) return DisposeLuaEnv();
  Frame::onStopping().Add(&DisposeLuaEnv);
}

std::optional<std::vector<LuaValue>> LuaEnvironment::DoString(std::string_view code) {
  // Both are tested because either can be missing alone: the state may outlive its host, and a
  // host may have had its state disposed.
  if (!m_Instance || !m_LuaEnv) return std::nullopt;
  return m_LuaEnv->DoString(code, "luaenvrdostring");
}

bool LuaEnvironment::LuaExist(const std::string& codeName) {
  return m_Instance && m_Instance->m_LuaLoader->CheckLuaExist(codeName);
}

void LuaEnvironment::AddPreLoadScript(std::string path) {
  if (!m_LuaLoader) throw Error("the Lua host has not woken");
  m_LuaLoader->AddPreLoadScript(std::move(path));
}

void LuaEnvironment::LuaMain() {
  if constexpr (c_DevelopmentBuild) RunDeveloperScript();
  StartRoutine(WaitLuaReadyfinish());
}

Routine LuaEnvironment::WaitLuaReadyfinish() {
  try {
    co_await WaitForCode();
    HostLuaInterface::InitAllInterface(State());
    State().DoString(RequireUtilityModule(), "launcher require");
    co_await NextFrame();
    co_await PrepareScripts();
    StartMainModule();
    initProgress = c_Started;
  } catch (const std::exception& error) {
    // Keeps the reason for whoever watches the start, then throws again so that the routine itself
    // still fails.
    initError = error.what();
    throw;
  }
}

Routine LuaEnvironment::WaitForCode() {
  while (m_LuaLoader->initPrgoress < 1) {
    initProgress = m_LuaLoader->initPrgoress;
    // Asked every frame, because a bundle that failed may never bring the progress to 1 and the
    // loop would go on waiting.
    if (m_LuaLoader->hasFailed()) throw Error("the code bundle could not be opened");
    co_await NextFrame();
  }
}

Routine LuaEnvironment::PrepareScripts() {
  const LuaValue startUp = At(State().DoString(" return require 'game.require' ", "launcher require"), 0);
  const LuaValue start = startUp.Get("start");
  if (!start) throw Error("the module \"game.require\" has no function \"start\"");
  // Must come before the loop, which only watches the progress of the work begun here.
  start.Call();
  for (float progress = 0; progress < 1;) {
    progress = startUp.Get<float>("progress");
    initProgressText = startUp.Get<std::string>("progressText");
    // Shifted by 1 to follow on from the code bundle's 0 to 1, so 0.5 is shown as 1.5. When the
    // module reports 1, the value 2 is shown for one more frame before the loop ends.
    initProgress = progress + 1;
    co_await NextFrame();
  }
}

void LuaEnvironment::StartMainModule() {
  // A cleared flag skips this one start and is set again, so a later LuaMain does run the main
  // module. The caller goes on to c_Started either way.
  if (!std::exchange(isLaunchMainLua, true)) return;
  const auto config = XConfig::defaultConfig();
  State().DoString(config && config->isEditorModel
                       ? " local launcher = require 'game.main' launcher.main_editor()"
                       : " local launcher = require 'game.main' launcher.main() ",
                   "launcher");
}

void LuaEnvironment::OnUpdate() {
  if (!m_LuaEnv) return;
  m_LuaEnv->Tick();
  // Decided afresh on every fifth frame, so the multiplier also falls back once memory has shrunk.
  if (baseMem > 0 && Time::frameCount() % c_FramesPerTuning == 0) {
    m_LuaEnv->set_collectorStepMultiplier(StepMultiplierFor(m_LuaEnv->memoryKilobytes(), baseMem));
  }
}

// The division drops the remainder. With a base of 50, 149,999 KB counts as 149, a growth of 99,
// and gives 200; 150,000 KB is a growth of 100 and gives 5000.
int LuaEnvironment::StepMultiplierFor(int memoryKilobytes, int baseMem) {
  return memoryKilobytes / c_KilobytesPerUnit - baseMem >= c_UnitsBeforeHurrying ? maxGcStepmul
                                                                                 : c_MinGcStepmul;
}

void LuaEnvironment::GCOptimize() {
  if (!m_LuaEnv) return;
  m_LuaEnv->set_collectorPause(c_TunedGcPause);
  // Holds only until the next tuning frame, when OnUpdate compares memory with the new base and
  // sets the multiplier again.
  m_LuaEnv->set_collectorStepMultiplier(maxGcStepmul);
  // In whole units: 84,700 KB gives 84. Below 1000 KB the result is 0, which switches the tuning
  // in OnUpdate off.
  baseMem = m_LuaEnv->memoryKilobytes() / c_KilobytesPerUnit;
}

}  // namespace waystone
