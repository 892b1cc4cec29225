#include "platform/temperature/temperature_manager.h"

#include <charconv>
#include <filesystem>

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"
#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "core/utility/xutility.h"
#include "engine/base/files.h"
#include "engine/device/device_events.h"
#include "engine/immediate/gui.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

constexpr const char* c_LastPrefix = "last:-> ";
constexpr float c_LabelLeft = 0.4f;
constexpr float c_LabelTop = 10;
constexpr float c_LabelWidth = 1000;
constexpr float c_LabelHeight = 80;

std::string Formatted(int64_t bytes) { return XUtility::FormatBytes(bytes); }

bool HasLua() { return LuaEnvironment::LuaEnv() != nullptr; }

int64_t LuaBytes() { return int64_t{LuaEnvironment::LuaEnv()->memoryKilobytes()} * 1024; }

/// Loaded bundles, cached raw assets and cached instances; nothing before the bundles are managed.
std::optional<std::array<size_t, 3>> AssetCounts() {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  if (!bundles) return std::nullopt;
  return std::array<size_t, 3>{bundles->XAssetBundleMap().size(), AssetCache::AllRawObjectMap.size(),
                               AssetCache::AllInstanceObjectMap.size()};
}

}  // namespace

Handle<TemperatureManager> TemperatureManager::Instance() {
  if (!m_Instance && Frame::isPlaying())
    m_Instance = SceneObject::CreateService("Temperature").AddComponent<TemperatureManager>();
  return m_Instance;
}

void TemperatureManager::OnWake() {
  logpath = (std::filesystem::path(AssetDefine::ExternalSDCardsPath()) / "logs/mem.log").string();
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(logpath).parent_path(), ignored);
  lastMemInfo = TryReadFile(logpath).value_or("");
  if (!lastMemInfo.empty()) lastMemInfo = c_LastPrefix + lastMemInfo;
  Gui::onGUI().Add({this, &TemperatureManager::OnGUI});
}

void TemperatureManager::OnStart() {
  timeleft = updateInterval;
  StartGetTemperature(nullptr);
}

void TemperatureManager::OnDestroy() {
  temperatureFunc = nullptr;
  Gui::onGUI().RemoveAllOf(*this);
}

void TemperatureManager::CallSensor(const char* method, const char* logLine,
                                    const Callback<void()>& exception) {
  try {
    AndroidLayer::Instance().CallInstance({className, method, {AndroidObject::Activity}});
    XLogger::INFO(logLine);
  } catch (const Error& error) {
    XLogger::ERROR(error.what());
    if (exception) exception();
    throw;
  }
}

void TemperatureManager::StartGetTemperature(Callback<void()> exception) {
  if (!XConfig::Required().m_SDKPattern) return;
  CallSensor("StartGetTemperature", "————调用了获取安卓电池温度方法————", exception);
}

void TemperatureManager::StopGetTemperature(Callback<void()> exception) {
  CallSensor("StopGetTemperature", "————调用了关闭安卓电池温度方法————", exception);
}

void TemperatureManager::TemperatureBroadcast(const std::string& temperature) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(temperature.data(), temperature.data() + temperature.size(), value);
  if (error != std::errc() || end != temperature.data() + temperature.size())
    throw Error("a temperature is a whole number of tenths of a degree, not \"{0}\"", temperature);
  temperatureInt = value;
  if (std::exchange(firstEnable, false)) firstTemperature = static_cast<float>(value);
  if (temperatureFunc) temperatureFunc(value);
}

bool TemperatureManager::OnAndroidMessage(std::string_view method, const std::string& text) {
  if (method != "TemperatureBroadcast") return false;
  TemperatureBroadcast(text);
  return true;
}

// A frame that took no time tells nothing of the rate.
void TemperatureManager::OnUpdate() {
  const float delta = Time::deltaTime();
  if (delta <= 0) return;
  timeleft -= delta;
  accum += Time::timeScale() / delta;
  ++frames;
  if (timeleft > 0) return;
  fps = accum / static_cast<float>(frames);
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
}

std::string TemperatureManager::OverlayText() {
  const MemoryFigures memory = MemoryFigures::Current();
  const std::string temperature =
      Format(" 温度：{0}℃ -> {1}℃", firstTemperature / 10, static_cast<float>(temperatureInt) / 10);
  // The allocator's heap stands for the managed one, and the process's memory for the engine's.
  curManagedMem = memory.allocated;
  maxManagedMem = std::max(maxManagedMem, curManagedMem);
  const std::string managed =
      Format("\nManaged: {0}/{1} ", Formatted(memory.allocated), Formatted(memory.reserved));
  std::string lua;
  if (HasLua()) {
    curLuaMem = LuaBytes();
    lua = Format(" Lua: {0}/{1} ", Formatted(curLuaMem), Formatted(maxLuaMem));
    maxLuaMem = std::max(maxLuaMem, curLuaMem);
  }
  const std::string allocated = Format("\nAllocated：{0}/{1}/{2}", Formatted(memory.resident),
                                       Formatted(memory.reserved), Formatted(memory.unusedReserved));
  curAllocated = memory.resident;
  maxAllocated = std::max(maxAllocated, curAllocated);
  const std::string rate = Format("  FPS:{0:F2} ", fps);
  const auto counts = AssetCounts();
  const std::string assets =
      counts ? Format("\nab:{0}  raw:{1}  newgo:{2}", (*counts)[0], (*counts)[1], (*counts)[2]) : "";
  return Format("<color=#00ff00><size=16>{0}{1}{2}{4}{3}{5}{6}</size></color>", lastMemInfo, managed, lua,
                allocated, rate, assets, temperature);
}

void TemperatureManager::UpdatePeaks() {
  const MemoryFigures memory = MemoryFigures::Current();
  maxManagedMem = std::max(maxManagedMem, memory.allocated);
  if (HasLua()) maxLuaMem = std::max(maxLuaMem, LuaBytes());
  maxAllocated = std::max(maxAllocated, memory.resident);
}

void TemperatureManager::OnGUI() {
  if (isShowTemperature) {
    const float left = c_LabelLeft * static_cast<float>(Screen::width());
    Gui::Label({left, c_LabelTop, c_LabelWidth, c_LabelHeight}, OverlayText());
  } else {
    UpdatePeaks();
  }
  if (Time::frameCount() % c_LogEveryFrames == 0) WriteMemoryLog();
}

// Before the bundles are managed, the counts are written as 0.
std::string TemperatureManager::MemoryLine() const {
  const auto counts = AssetCounts().value_or(std::array<size_t, 3>{});
  return Format("asset:{0}/{1} managed:{2}/{3} lua:{4}/{5} ab:{6}/{7}/{8}", Formatted(curAllocated),
                Formatted(maxAllocated), Formatted(curManagedMem), Formatted(maxManagedMem),
                Formatted(curLuaMem), Formatted(maxLuaMem), counts[0], counts[1], counts[2]);
}

// A log that cannot be written is reported and the overlay goes on.
void TemperatureManager::WriteMemoryLog() {
  try {
    ReplaceFile(logpath, MemoryLine());
  } catch (const Error& error) {
    XLogger::WARNING(error.what());
  }
}

}  // namespace waystone
