/*
 * Holds the graphics level, the one before it and the optional custom levels in a single state
 * that is filled from the preferences on first access. The setters change that state and may then
 * tell both change events; the global level is also saved on request and picks an engine preset,
 * while custom levels are saved by a call of their own. A separate table turns a feature id and a
 * level into a number.
 */
#include "scene/quality/quality_manager.h"

#include "core/logging/xlogger.h"
#include "engine/device/preferences.h"
#include "engine/reflect/record.h"
#include "engine/render/graphics.h"

namespace waystone {
namespace {

using QualityLevel = QualityManager::QualityLevel;

constexpr int c_PlainPreset = 2;
constexpr int c_FinePreset = 3;

}  // namespace

QualityManager::Levels& QualityManager::Loaded() {
  static Levels levels{};
  static bool loaded = false;
  // The flag is set before loading because LoadSaveQuality calls Loaded() again; set afterwards,
  // the two would call each other without end.
  if (!std::exchange(loaded, true)) {
    LoadSaveQuality();
    ApplyPreset(levels.current);
  }
  return levels;
}

void QualityManager::LoadSaveQuality() {
  const auto saved = static_cast<QualityLevel>(Preferences::GetInt(CACHEKEY));
  Loaded().current = saved == QualityLevel::None ? QualityLevel::Low : saved;
  const std::string text = Preferences::GetString(CACHEKEY_CUSTOM);
  if (text.empty()) return;
  try {
    for (const auto& [name, level] : FromJson<CustomSerializeList>(text).list)
      SetCustomQuality(name, level, false);
  } catch (const Error& error) {
    XLogger::ERROR_Format("QualityManager::LoadSaveQuality {0}", error.what());
  }
}

void QualityManager::SetQuality(QualityLevel level, bool isSendEvent, bool isSave) {
  Levels& levels = Loaded();
  if (level == levels.current) return;
  levels.last = std::exchange(levels.current, level);
  if (isSendEvent) Announce();
  // Reads the level again instead of using the parameter, so if a listener has just set another
  // level, that newer one is saved.
  if (isSave) Preferences::SetInt(CACHEKEY, currentLevelInt());
  ApplyPreset(levels.current);
}

void QualityManager::SetCustomQuality(const std::string& name, QualityLevel level, bool isSendEvent) {
  std::optional<CustomLevels>& custom = Loaded().custom;
  if (!custom) custom.emplace();
  // A new name counts as a change whatever its level; a known one only when the level differs, so
  // High over High tells nobody.
  const bool changed = custom->TryAdd(name, level) || std::exchange((*custom)[name], level) != level;
  if (changed && isSendEvent) Announce();
}

QualityLevel QualityManager::GetCustomQuality(const std::string& name, QualityLevel level) {
  const QualityLevel* custom = qualityMap() ? qualityMap()->Find(name) : nullptr;
  return custom ? *custom : level;
}

void QualityManager::SaveCustomQuality() {
  if (!qualityMap()) return;
  CustomSerializeList saved;
  for (const auto& [name, level] : *qualityMap()) saved.list.push_back({name, level});
  Preferences::SetString(CACHEKEY_CUSTOM, ToJson(saved));
}

void QualityManager::Announce() {
  onChange.Invoke(lastLevel(), currentLevel());
  onChangeEx(lastLevelInt(), currentLevelInt());
}

void QualityManager::ApplyPreset(QualityLevel level) {
  QualitySettings::ApplyPreset(level >= QualityLevel::Middle ? c_FinePreset : c_PlainPreset);
}

void GlobalQualitySetting::AddQuality(int id, int slow, int low, int mid, int high, int shigh) {
  if (s_QualityMap.TryAdd(id, {slow, low, mid, high, shigh})) return;
  XLogger::ERROR_Format("GlobalQualitySetting.AddQuality 重复的数据 id={0}", id);
}

int GlobalQualitySetting::GetQuality(int id, QualityLevel level) {
  const Quality* values = s_QualityMap.Find(id);
  if (!values || level < QualityLevel::SLow || level > QualityLevel::Shigh) return -1;
  // SLow is 1 and sits at index 0, so Middle, which is 3, reads index 2.
  return (*values)[static_cast<int>(level) - static_cast<int>(QualityLevel::SLow)];
}

}  // namespace waystone
