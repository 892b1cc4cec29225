#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/preferences.h"

namespace waystone {

/// The stored preferences, and entries among them that expire. An absent key reads as 0 or as the
/// empty text. Main thread only.
class LocalCacheUtility {
 public:
  struct SaveData {
    /// The timestamp at which it expires.
    int time = 0;
    std::string data;

    std::string ToString() const;
  };

  static void SaveFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }
  static void SaveInt(std::string_view key, int value) { Preferences::SetInt(key, value); }
  static void SaveString(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }
  static float GetFloat(std::string_view key) { return Preferences::GetFloat(key); }
  static int GetInt(std::string_view key) { return Preferences::GetInt(key); }
  static std::string GetString(std::string_view key) { return Preferences::GetString(key); }
  static bool HasKey(std::string_view key) { return Preferences::HasKey(key); }
  static void DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }
  static void DeleteAll() { Preferences::DeleteAll(); }
  static void SaveAll() { Preferences::Save(); }

  /// Whole seconds since 1970, by the calendar clock.
  static int GetTimeStamp();
  /// The local date and time of a timestamp in decimal. Throws when it is no number.
  static std::tm StampToDateTime(std::string_view timeStamp);

  /// An expiry beyond what a timestamp holds is kept at the last one it does.
  static void SaveTimeData(std::string_view key, std::string data, int64_t seconds);
  /// Expired or not. An entry that is no such record is logged, left alone and counts as absent.
  static std::optional<SaveData> GetTimeData(std::string_view key);
  /// An entry that lasts `day` - 1 days.
  static void SaveDay(std::string_view key, int day);
  /// Whether the entry has yet to expire.
  static bool GetDay(std::string_view key);
  /// Whether the entry expires, or expired, on today's local date.
  static bool GetSameDay(std::string_view key);
};

}  // namespace waystone
