/*
 * Cleans entered text with regular expressions, cuts it by display width, swaps half-width and
 * full-width forms, takes bracketed markup apart and shortens numbers for display. Nothing is kept
 * between calls but the patterns, which are compiled at first use. Work on characters goes through
 * code points and back to UTF-8, while brackets are searched for as bytes, which works because an
 * ASCII byte never occurs inside a longer UTF-8 sequence.
 */
#include "core/utility/string_utils.h"

#include "core/utility/xoptimize_utility.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

constexpr char32_t c_FirstBeyondAscii = 0x80;
constexpr char32_t c_FirstSurrogatePair = 0x10000;
constexpr char32_t c_FullWidthBlock = 0xFF00;
constexpr char32_t c_BlockSize = 0x100;
constexpr char32_t c_FullWidthShift = 0x20;

/// Also of blanks beyond ASCII, which input methods produce.
std::string TrimBlanks(std::string_view text) {
  // The possessive quantifiers never give blanks back, and the lookbehind lets a trailing match
  // start only at the head of a run. A long run inside the text is therefore tried once, not again
  // from each of its blanks.
  static const Regex ends(R"(\A\s++|(?<!\s)\s++\z)");
  return ends.Replace(text, "");
}

std::string Clean(std::string text) {
  static const struct {
    Regex pattern;
    std::string_view replacement;
  } rules[] = {
      {Regex(R"([\s]{2,})"), " "},
      {Regex(R"((<[b|B][r|R]/*>)+|(<[p|P](.|\n)*?>))"), "\n"},
      {Regex(R"((\s*&[n|N][b|B][s|S][p|P];\s*)+)"), " "},
      {Regex(R"(<(.|\n)*?>)"), ""},
  };
  // The order matters: breaks and tags that open with "p" must become line feeds before the last
  // rule removes whatever tags remain. "<b>a</b><br>b" becomes "a", a line feed and "b".
  for (const auto& [pattern, replacement] : rules) text = pattern.Replace(text, replacement);
  return Replace(text, "'", "''");
}

int DisplayWidth(char32_t character) {
  // From here on UTF-16 needs two units for a character, and each counts as 2 wide.
  if (character >= c_FirstSurrogatePair) return 4;
  return character >= c_FirstBeyondAscii || character == '?' ? 2 : 1;
}

/// Moves the characters of one block of 256 into another, turning them round by `shift`.
std::string MoveBlock(std::string_view text, char32_t from, char32_t to, char32_t shift) {
  std::u32string characters = ToCodePoints(text);
  for (char32_t& character : characters) {
    // The remainder drops the base of the old block. "A" is 0x41: with a shift of 0xE0 it gives
    // 0x121, then 0x21, and so U+FF21. Back again, 0xFF21 + 0x20 leaves 0x41.
    if (character >= from && character < from + c_BlockSize)
      character = to + (character + shift) % c_BlockSize;
  }
  return FromCodePoints(characters);
}

}  // namespace

bool StringUtils::VldInt(const std::optional<std::string>& num) { return !num || ParseInt(*num); }

std::string StringUtils::VldString(std::string_view text) { return Clean(TrimBlanks(text)); }

std::string StringUtils::InputText(std::string_view text, int maxLength) {
  const std::string trimmed = TrimBlanks(text);
  // Cleaning comes after the cut and doubles apostrophes, so the result can exceed the limit:
  // "it's" cut to 4 comes out as the five characters "it''s". Text that is blank throughout
  // returns before the cutter can throw for a negative length.
  return trimmed.empty() ? "" : Clean(XOptimizeUtility::StrCutter(trimmed, maxLength));
}

std::string StringUtils::GetHtmlEditReplace(std::string_view str) {
  constexpr std::pair<std::string_view, std::string_view> c_Replacements[] = {
      {"'", "''"}, {"&nbsp;", " "}, {",", "，"}, {"%", "％"}, {"script", ""}, {".js", ""}};
  std::string text(str);
  for (const auto& [from, to] : c_Replacements) text = Replace(text, from, to);
  return text;
}

std::string StringUtils::GetSubString(std::string_view str, int num, bool flg) {
  std::u32string kept;
  int64_t width = 0;
  for (const char32_t character : ToCodePoints(str)) {
    kept += character;
    width += DisplayWidth(character);
    // Tested after the character is added, so the one that crosses the limit stays. With `num` 4,
    // "abcdef" reaches width 5 at "e" and gives "abcde".
    if (width > num) break;
  }
  return FromCodePoints(kept) + (flg && num < std::ssize(str) ? "..." : "");
}

std::string StringUtils::GetQuanJiao(std::string_view BJstr) {
  return MoveBlock(BJstr, 0, c_FullWidthBlock, c_BlockSize - c_FullWidthShift);
}

std::string StringUtils::GetBanJiao(std::string_view QJstr) {
  return MoveBlock(QJstr, c_FullWidthBlock, 0, c_FullWidthShift);
}

bool StringUtils::IsChina(std::string_view CString) {
  // Looking at the last byte is enough, as every byte of a multi-byte UTF-8 character is 0x80 or
  // more. The cast is needed where char is signed.
  return !CString.empty() && static_cast<uint8_t>(CString.back()) >= c_FirstBeyondAscii;
}

std::vector<std::vector<std::string>> StringUtils::AnalysisToArray(std::string_view source) {
  std::vector<std::vector<std::string>> groups;
  size_t open = source.find('[');
  size_t close = source.find(']');
  // The two searches advance separately, so the nth "[" is paired with the nth "]". The loop ends
  // when either runs out: "[1,2][3" gives only the first list.
  for (; open != source.npos && close != source.npos;
       open = source.find('[', open + 1), close = source.find(']', close + 1)) {
    // Without this check the unsigned length below would wrap round.
    if (close < open) throw Error("the \"]\" at {0} is out of range: it comes before its \"[\"", close);
    groups.push_back(Split(source.substr(open + 1, close - open - 1), ','));
  }
  return groups;
}

std::vector<StringUtils::RtfPiece> StringUtils::AnalysisRtf(const std::optional<std::string>& rtf) {
  if (!rtf) {
    Log::Warning("富文本格式有问题:");
    return {};
  }
  const std::string& text = *rtf;
  std::vector<RtfPiece> pieces;
  const auto add = [&](const char* kind, size_t from, size_t to) {
    if (to > from) pieces.push_back({kind, text.substr(from, to - from)});
  };
  size_t plainFrom = 0;
  for (size_t at = text.find_first_of("[{"); at != text.npos; at = text.find_first_of("[{", at + 1)) {
    const bool isParam = text[at] == '[';
    const size_t close = text.find(isParam ? ']' : '}', at);
    // A marker that is never closed stays plain text, because `plainFrom` has not moved: "a[b"
    // comes out as one normal piece.
    if (close == text.npos) continue;
    add("normal", plainFrom, at);
    add(isParam ? "param" : "item", at + 1, close);
    // Going on from the closing bracket keeps markers inside a piece from counting: "[a{b}]" is
    // the single param "a{b}".
    at = close;
    plainFrom = close + 1;
  }
  add("normal", plainFrom, text.size());
  return pieces;
}

std::string StringUtils::FormattingNumber(int64_t number) {
  constexpr int64_t c_Wan = 10'000;
  constexpr int64_t c_Yi = 100'000'000;
  // The larger unit is tested first, and division drops the rest: 199999999 gives "1亿" and 123456
  // gives "12万". Negative numbers of whatever size fall through to plain digits.
  if (number >= c_Yi) return Format("{0}亿", number / c_Yi);
  if (number >= 10 * c_Wan) return Format("{0}万", number / c_Wan);
  return ToText(number);
}

std::string StringUtils::FormattingFloat(float number) {
  std::string text = ToText(number);
  return Contains(text, ".") ? Format("{0:N1}", number) : text;
}

}  // namespace waystone
