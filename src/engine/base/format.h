#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace waystone {

/// One argument of Format: a number, a boolean, a text, a path, or anything with a ToString().
/// It refers to the text it was made from and must not outlive it.
struct FormatArgument {
  std::variant<bool, int64_t, uint64_t, float, double, std::string_view, std::string> value;

  FormatArgument(std::same_as<bool> auto flag) : value(flag) {}
  FormatArgument(std::signed_integral auto number) : value(int64_t{number}) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  FormatArgument(T number) : value(uint64_t{number}) {}
  template <class T>
    requires std::is_enum_v<T>
  FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const std::filesystem::path& path) : value(std::string_view(path.native())) {}
  template <class T>
    requires requires(const T& t) { t.ToString(); }
  FormatArgument(const T& printable) : value(std::string(printable.ToString())) {}
};

/// Prints one value, whatever the locale. Without a specifier floats get 7 significant digits ("35",
/// "1E+07"), doubles 15, and booleans "True" or "False". Specifiers: "F2", "N1", "P", "D3", "X2", "G4"
/// in either case, or a picture such as "0.00", "#,##0.#" or "0%". Halves round away from zero.
std::string ToText(const FormatArgument& value, std::string_view specifier = {});

/// Format with the arguments in a list. Throws on a malformed pattern or an index out of range.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Composite formatting: "{0}", "{0,-30}" (padded to a width), "{1:N1}" (see ToText), "{{" and "}}".
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace waystone
