#pragma once

#include <string>
#include <string_view>

namespace waystone {

/// Small settings that outlast the run, in "preferences.json" of the save folder. A key holds one
/// value; read as another type it gives the default. Changes are written at the end of their frame
/// and at quit, and a crash leaves the old file or the new one. Main thread only.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  /// Throws for a value that is not finite.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the changes now. Throws when the file cannot be written.
  static void Save();
};

}  // namespace waystone
