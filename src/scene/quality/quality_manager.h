#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/loading/assignable_event.h"
#include "engine/base/slot_map.h"
#include "engine/reflect/callback.h"

namespace waystone {

/// The client's graphics level, and named custom levels that override it for single features. Both
/// are read from the preferences on first use. An error in a listener reaches the caller.
/// Main thread only.
class QualityManager {
 public:
  /// None is a real level, but does not survive a restart; Invalid marks a missing value.
  enum class QualityLevel { Invalid = -1, None, SLow, Low, Middle, High, Shigh };
  using CustomLevels = SlotMap<std::string, QualityLevel>;

  struct CustomSerializeData {
    std::string name;
    QualityLevel level = QualityLevel::None;
  };
  struct CustomSerializeList {
    std::vector<CustomSerializeData> list;
  };

  static constexpr std::string_view CACHEKEY = "QualityManager.currentLevel";
  static constexpr std::string_view CACHEKEY_CUSTOM = "QualityManager.customLevels";

  static QualityLevel currentLevel() { return Loaded().current; }
  static int currentLevelInt() { return static_cast<int>(currentLevel()); }
  /// Before the last change.
  static QualityLevel lastLevel() { return Loaded().last; }
  static int lastLevelInt() { return static_cast<int>(lastLevel()); }
  /// Listeners run before the level is saved. The same level again does nothing at all.
  static void SetQuality(QualityLevel level, bool isSendEvent, bool isSave);

  /// Listeners hear the unchanged global levels, and look up the custom level that concerns them.
  static void SetCustomQuality(const std::string& name, QualityLevel level, bool isSendEvent);
  /// `level` when there is no custom level of that name.
  static QualityLevel GetCustomQuality(const std::string& name, QualityLevel level);
  /// Nothing until the first is set.
  static const std::optional<CustomLevels>& qualityMap() { return Loaded().custom; }
  static void SaveCustomQuality();
  /// Tells no listener, and removes no custom level.
  static void LoadSaveQuality();

  // With the last level and the current one.
  static inline AssignableEvent<QualityLevel, QualityLevel> onChange;
  static inline Callback<void(int, int)> onChangeEx;

 private:
  struct Levels {
    QualityLevel current;
    QualityLevel last;
    std::optional<CustomLevels> custom;
  };

  static Levels& Loaded();
  static void Announce();
  static void ApplyPreset(QualityLevel level);
};

/// Turns a graphics level into a number for each feature. The scripts fill it.
class GlobalQualitySetting {
 public:
  /// An id that is there already keeps its first values.
  static void AddQuality(int id, int slow, int low, int mid, int high, int shigh);
  /// -1 for an unknown id, and at None and Invalid.
  static int GetQuality(int id, QualityManager::QualityLevel level);
  static int GetQuality(int id) { return GetQuality(id, QualityManager::currentLevel()); }

 private:
  /// From SLow to Shigh.
  using Quality = std::array<int, 5>;
  static inline SlotMap<int, Quality> s_QualityMap;
};

}  // namespace waystone
