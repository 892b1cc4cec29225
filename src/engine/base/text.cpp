/*
 * Changes case, trims, replaces, splits, parses numbers and converts UTF-8. The results are new
 * strings or values, except that Trim returns a view into the caller's text, which must outlive
 * it. Decoding to code points goes through ValidUtf8 first, so malformed input has become U+FFFD
 * before the unchecked decoder sees it. The UTF-16 functions count units over those code points
 * without building a UTF-16 string.
 */
#include "engine/base/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace waystone {
namespace {

char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
int Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

template <class T>
std::optional<T> Parse(std::string_view text, auto... base) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped: "+5" gives 5. "+-5" keeps its
  // plus and fails, where it would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerOf);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperOf);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view c_Blanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(c_Blanks);
  if (first == text.npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(c_Blanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match without using up any text, so it skips the loop. Replaced text is
  // not searched again: "aaa" with "aa" turned to "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text, int base) { return Parse<int>(text, base); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

bool IsValidUtf8(std::string_view text) {
  uint8_t bits = 0;
  // Or-ing the bytes shows whether any is above 0x7F; pure ASCII, empty text included, skips the
  // full check.
  for (const uint8_t byte : AsBytes(text)) bits |= byte;
  return bits < 0x80 || utf8::is_valid(text.begin(), text.end());
}

std::string ValidUtf8(std::string_view text) {
  std::string result;
  for (auto at = text.begin();; ++at) {
    const auto invalid = utf8::find_invalid(at, text.end());
    result.append(at, invalid);
    if (invalid == text.end()) return result;
    result += "\uFFFD";
    // The loop's step then passes this one byte, so each byte found invalid gives one U+FFFD.
    at = invalid;
  }
}

std::u32string ToCodePoints(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  std::u32string result;
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
  return result;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string result;
  for (const char32_t c : codePoints) {
    const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    utf8::unchecked::append(valid ? c : U'\uFFFD', std::back_inserter(result));
  }
  return result;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (const char32_t c : ToCodePoints(text)) length += Utf16Units(c);
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  // In 64 bits, start plus the default length of INT32_MAX cannot overflow.
  const int64_t end = int64_t{start} + length;
  std::u32string kept;
  int64_t position = 0;
  for (const char32_t c : ToCodePoints(text)) {
    // For "a", an emoji of two units and "b", start 0 and length 2 keep just "a": the emoji begins
    // at 1 and would end at 3.
    if (position >= start && position + Utf16Units(c) <= end) kept += c;
    position += Utf16Units(c);
  }
  return FromCodePoints(kept);
}

}  // namespace waystone
