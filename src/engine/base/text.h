#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Malformed bytes read as U+FFFD. Nothing here depends on the locale.
namespace waystone {

/// Raw data. Scripts see it as a Lua string.
using Bytes = std::vector<uint8_t>;

inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// A text that is held empty where it is null: what the scripts read as nil.
inline std::optional<std::string> NullWhenEmpty(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

/// Case is changed and ignored for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

bool IsValidUtf8(std::string_view text);
std::string ValidUtf8(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

/// Lengths and cuts count UTF-16 units, as the game's data does.
int Utf16Length(std::string_view text);
/// The characters that lie wholly in the range, which is clamped: a surrogate pair is never split.
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);

}  // namespace waystone
