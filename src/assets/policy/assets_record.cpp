/*
 * Writes one row per newly requested asset, pairing it with the task code that a Lua chunk reports
 * at that moment. Record filters repeats through the list of names and passes new ones to
 * RecordByTask, which starts the file when it is first needed and then appends.
 */
#include "assets/policy/assets_record.h"

#include "core/lua/lua_environment.h"
#include "engine/base/files.h"
#include "engine/device/device.h"

namespace waystone {
namespace {

// Each link is tested before the call, so outside an entered scene the chunk returns no value
// instead of raising an error.
constexpr std::string_view c_TaskCodeChunk = R"(
  if MDefine and MDefine.cache and MDefine.cache.hangup and GGameScene and GGameScene.isEnter then
    return MDefine.cache.hangup:get_guanqiaId()
  end)";

std::optional<int64_t> CurrentTaskCode() {
  LuaState* lua = LuaEnvironment::LuaEnv();
  const std::vector<LuaValue> results = lua ? lua->DoString(c_TaskCodeChunk) : std::vector<LuaValue>();
  return results.empty() ? std::nullopt : results.front().As<std::optional<int64_t>>();
}

}  // namespace

AssetsRecord& AssetsRecord::s_CurrentRecord() {
  static AssetsRecord record;
  return record;
}

void AssetsRecord::Record(const std::string& assetName) {
  if (std::ranges::count(p_Assets, assetName) > 0) return;
  // Pictures and scenes get no row but still enter the list below.
  RecordByTask(assetName);
  p_Assets.push_front(assetName);
}

void AssetsRecord::RecordByTask(const std::string& assetName) {
  if (assetName.ends_with(".png") || assetName.ends_with(".scene")) return;
  if (m_File.empty()) {
    m_File = std::filesystem::weakly_canonical(Device::packageFolder + "/..") / "taskrecord.csv";
    // Empties what an earlier run left; m_File is set by now, so later calls only append.
    ReplaceFile(m_File, "");
  }
  const std::optional<int64_t> taskCode = CurrentTaskCode();
  if (taskCode) {
    Log::Info(Format("::::::::::::::::录制任务加载：taskCode:{0}  assetName:{1}    ::::::::::::::::",
                     *taskCode, assetName));
  }
  // Without a task code the row begins with 0, as in "0,ui/main.prefab".
  AppendToFile(m_File, Format("{0},{1}\n", taskCode.value_or(0), assetName));
}

}  // namespace waystone
