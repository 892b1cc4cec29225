/*
 * Prints single values and composite patterns. FormatList copies plain text and gives each braced
 * item to PrintItem, which splits it into index, width and specifier and calls ToText, where
 * Printer picks the overload for the argument's type. Finite reals, and integers with a specifier
 * other than hexadecimal, become a Decimal, so that rounding and layout work on decimal digits.
 * PrintDecimal then chooses Fixed, General or Pictured by the specifier.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

constexpr int c_FloatDigits = 7;
constexpr int c_DoubleDigits = 15;
// Enough for every digit of the largest uint64_t, so "G" does not round integers.
constexpr int c_IntegerDigits = 20;
constexpr int c_MaxWidth = 10'000;

/// A number as the decimal digits it prints with: 0.digits times ten to the `point`.
struct Decimal {
  bool negative = false;
  // 12.5 is "125" with point 2, 0.05 is "5" with point -1, and a rounded zero has no digits.
  std::string digits;
  int point = 0;

  // Places outside the digits read as 0, which lets Fixed pad on both sides.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  // Rounds halves up in size, whatever the sign, and drops trailing zeros. 9.96 ("996", point 1)
  // kept to 2 digits loses its nines and becomes "1" with point 2, which is 10.
  void KeepDigits(int count) {
    const bool roundsUp = DigitAt(count) >= '5';
    digits.resize(std::clamp<int>(count, 0, digits.size()));
    if (roundsUp) {
      while (digits.ends_with('9')) digits.pop_back();
      if (digits.empty()) {
        digits = "1";
        ++point;
      } else {
        ++digits.back();
      }
    }
    while (digits.ends_with('0')) digits.pop_back();
    // Also clears the sign, so -0.004 with two decimals prints "0.00" without a minus.
    if (digits.empty()) *this = {};
  }
};

Decimal FromInteger(std::string text) {
  const bool negative = text.starts_with('-');
  text.erase(0, negative);
  return {negative, text, static_cast<int>(text.size())};
}

Decimal FromReal(double value, int significant) {
  // Scientific form rounds to the wanted digits: 12.5 at 7 digits is "1.250000e+01", giving
  // "1250000" and point 1 + 1 = 2. It needs at least 2 digits, as the text is cut behind the
  // decimal point.
  const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
  const size_t exponent = text.find('e');
  return {value < 0, text.front() + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
}

// Between the two fraction limits only digits that are not trailing zeros print: 1.5 is "1.5" with
// limits 0 and 2, "1.50" with 2 and 2. With minWhole 0, 0.5 prints as ".5".
struct Layout {
  int minWhole = 1;
  int minFraction = 0;
  int maxFraction = 0;
  bool grouped = false;
};

std::string Fixed(Decimal number, Layout layout) {
  // Counts the whole digits too: 12.345 at two decimals keeps 4 digits and gives 12.35. Comes
  // before the loop, as rounding can raise the point.
  number.KeepDigits(number.point + layout.maxFraction);
  std::string text = number.negative ? "-" : "";
  for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    // `place` counts down to 1 at the units, so 1234567 gets its commas after places 7 and 4.
    if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  const int fraction = std::max<int>(layout.minFraction, std::ssize(number.digits) - number.point);
  if (fraction > 0) text += '.';
  for (int place = 0; place < fraction; ++place) text += number.DigitAt(number.point + place);
  return text;
}

std::string General(Decimal number, int significant) {
  number.KeepDigits(significant);
  const int exponent = number.point - 1;
  // Exponents from -4 to significant - 1 print plainly. At 7 digits 1E+07 is the first large value
  // that does not.
  if (exponent > -5 && exponent < significant) return Fixed(number, {.maxFraction = significant + 5});
  number.point = 1;
  return fmt::format("{}E{:+03}", Fixed(number, {.maxFraction = significant}), exponent);
}

std::string Pictured(Decimal number, std::string_view picture) {
  const size_t first = picture.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(picture);
  const size_t end = picture.find_last_of("0#") + 1;
  const std::string_view body = picture.substr(first, end - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
  // "0%" turns 0.256 into 26; the sign itself prints with the text behind the digits.
  if (Contains(picture, "%")) number.point += 2;
  const Layout layout{.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                      .minFraction = static_cast<int>(fraction.rfind('0') + 1),
                      .maxFraction = static_cast<int>(fraction.size()),
                      .grouped = Contains(whole, ",")};
  return fmt::format("{}{}{}", picture.substr(0, first), Fixed(number, layout), picture.substr(end));
}

std::string PrintDecimal(Decimal number, int significant, std::string_view specifier) {
  if (specifier.empty()) return General(number, significant);
  const std::optional<int> precision = ParseInt(specifier.substr(1));
  // A lone character, or one followed by 0 to 99, goes on to the switch; other specifiers are
  // pictures.
  if (precision ? *precision < 0 || *precision > 99 : specifier.size() > 1)
    return Pictured(number, specifier);
  const int decimals = precision.value_or(2);
  switch (std::toupper(specifier.front())) {
    case 'D':
      return Fixed(number, {.minWhole = std::max(1, precision.value_or(1))});
    case 'F':
      return Fixed(number, {1, decimals, decimals, false});
    case 'G':
      return General(number, precision.value_or(0) > 0 ? *precision : significant);
    case 'N':
      return Fixed(number, {1, decimals, decimals, true});
    case 'P':
      number.point += 2;
      return Fixed(number, {1, decimals, decimals, true}) + " %";
    // Short pictures such as "0" or "00" get here, as they look like a letter with a precision.
    default:
      return Pictured(number, specifier);
  }
}

struct Printer {
  std::string_view specifier;

  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  std::string operator()(std::string_view text) const { return std::string(text); }

  std::string operator()(std::integral auto number) const {
    if (specifier.empty()) return std::to_string(number);
    if (specifier.front() == 'x' || specifier.front() == 'X') {
      const int width = std::clamp(ParseInt(specifier.substr(1)).value_or(1), 1, 99);
      // Negative numbers print as 64-bit two's complement, so -1 gives sixteen f's.
      const std::string text = fmt::format("{:0{}x}", static_cast<uint64_t>(number), width);
      return specifier.front() == 'X' ? ToUpper(text) : text;
    }
    return PrintDecimal(FromInteger(std::to_string(number)), c_IntegerDigits, specifier);
  }

  std::string operator()(std::floating_point auto number) const {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    const int significant = sizeof number == sizeof(float) ? c_FloatDigits : c_DoubleDigits;
    return PrintDecimal(FromReal(number, significant), significant, specifier);
  }
};

/// Cuts `text` at the first `separator` and returns what stood behind it.
std::optional<std::string_view> CutOff(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

std::optional<std::string> PrintItem(std::string_view item, std::span<const FormatArgument> arguments) {
  // The colon is cut first, because a picture behind it may hold commas, as in "0,8:#,##0".
  const std::string_view specifier = CutOff(item, ':').value_or("");
  // A missing width counts as 0, which means no padding; one that does not parse is refused below.
  const std::optional<int> width = ParseInt(CutOff(item, ',').value_or("0"));
  const std::optional<int> index = ParseInt(item);
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -c_MaxWidth || *width > c_MaxWidth) return std::nullopt;
  const std::string text = ToText(arguments[*index], specifier);
  if (*width == 0) return text;
  // Counted in UTF-16 units, not bytes. A text longer than the width stays whole.
  const std::string padding(std::max(0, std::abs(*width) - Utf16Length(text)), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string ToText(const FormatArgument& value, std::string_view specifier) {
  return std::visit(Printer{specifier}, value.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      text += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[++at];
    } else {
      const size_t close = pattern.find('}', at);
      const bool closed = c == '{' && close != std::string_view::npos;
      const auto item = closed ? PrintItem(pattern.substr(at + 1, close - at - 1), arguments) : std::nullopt;
      // The pattern is passed as an argument, so its own braces are not parsed again.
      if (!item) throw Error("the format \"{0}\" is malformed or lacks an argument", pattern);
      text += *item;
      // The loop's ++at then steps past the brace.
      at = close;
    }
  }
  return text;
}

}  // namespace waystone
