#pragma once

#include <string_view>

namespace waystone {

/// Some editors put the mark in front of UTF-8 text.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view c_Mark = "\xEF\xBB\xBF";
  return text.starts_with(c_Mark) ? text.substr(c_Mark.size()) : text;
}

}  // namespace waystone
