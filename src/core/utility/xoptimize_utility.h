#pragma once

#include <string>
#include <string_view>

namespace waystone {

/// Work that the scripts leave to the host. Lengths count UTF-16 units. The layers that own bloom
/// and mixer groups add their operations to its description.
class XOptimizeUtility {
 public:
  static int GetSubStringLen(std::string_view str);
  /// "[u]" becomes "&".
  static std::string GetGsubString(std::string_view str);
  /// The first `Num` characters. Throws for a negative number.
  static std::string StrCutter(std::string_view pstr, int Num);
  /// Commas after the fifth and the eighth character: "12345,678,9".
  static std::string FormatFightModulus(std::string_view pStr);
  /// Without an exponent, as far as a double does without one.
  static std::string FloatToString(float value);
  /// Opens the debug console.
  static void InitDebug();
};

}  // namespace waystone
