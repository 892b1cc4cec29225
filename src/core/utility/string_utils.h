#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace waystone {

/// Cleans, cuts and takes apart the texts that players enter and designers write.
class StringUtils {
 public:
  /// `Key` is "normal", "param" or "item".
  struct RtfPiece {
    std::string Key;
    std::string Value;
  };

  /// Whether it is a 32-bit integer. No text at all counts as one.
  static bool VldInt(const std::optional<std::string>& num);
  /// Trims, joins runs of blanks, turns breaks into line feeds, drops other tags and doubles apostrophes.
  static std::string VldString(std::string_view text);
  /// As VldString, cut to `maxLength` before the cleaning.
  static std::string InputText(std::string_view text, int maxLength);
  static std::string GetHtmlEditReplace(std::string_view str);

  /// The characters up to and including the one that takes the width beyond `num`. "?" and what is
  /// not ASCII are 2 wide. With `flg`, "..." follows when the text has more than `num` bytes.
  static std::string GetSubString(std::string_view str, int num, bool flg);
  // To the full-width forms, and back.
  static std::string GetQuanJiao(std::string_view BJstr);
  static std::string GetBanJiao(std::string_view QJstr);
  /// Whether the last character is beyond ASCII.
  static bool IsChina(std::string_view CString);

  /// "[1,2][3]" gives two lists. Throws for a "]" before its "[".
  static std::vector<std::vector<std::string>> AnalysisToArray(std::string_view source);
  /// Splits into plain text, "[param]" and "{item}", leaving out empty pieces.
  static std::vector<RtfPiece> AnalysisRtf(const std::optional<std::string>& rtf);

  /// In whole 万 from 100000, and in whole 亿 from 100000000.
  static std::string FormattingNumber(int64_t number);
  /// One decimal and group separators, unless it is whole.
  static std::string FormattingFloat(float number);
};

}  // namespace waystone
