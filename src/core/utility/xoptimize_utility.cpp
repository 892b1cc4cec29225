/*
 * Measures, cuts and formats text for the scripts, mostly by way of the engine's text helpers, and
 * keeps no state of its own.
 */
#include "core/utility/xoptimize_utility.h"

#include <charconv>

#include "core/logging/debug_console.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {

int XOptimizeUtility::GetSubStringLen(std::string_view str) { return Utf16Length(str); }

std::string XOptimizeUtility::GetGsubString(std::string_view str) { return Replace(str, "[u]", "&"); }

std::string XOptimizeUtility::StrCutter(std::string_view pstr, int Num) {
  if (Num < 0) throw Error("length {0} is out of range", Num);
  return Utf16Substring(pstr, 0, Num);
}

std::string XOptimizeUtility::FormatFightModulus(std::string_view pStr) {
  std::u32string characters = ToCodePoints(pStr);
  // The later place goes first, since a comma at 5 would shift the one at 8. Five characters or
  // fewer stay as they are, so no comma ends the text.
  for (const size_t place : {8, 5}) {
    if (characters.size() > place) characters.insert(place, 1, U',');
  }
  return FromCodePoints(characters);
}

std::string XOptimizeUtility::FloatToString(float value) {
  std::string text = ToText(value);
  if (text.find_first_of("Ee") == text.npos) return text;
  double reread = 0;
  // Parsing the printed digits instead of widening the float keeps them short: 0.1f widened to a
  // double would print as 0.10000000149011612.
  std::from_chars(text.data(), text.data() + text.size(), reread);
  return ToText(reread);
}

void XOptimizeUtility::InitDebug() { DebugConsole::Initialize(); }

}  // namespace waystone
