#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace waystone {

/// The exception of everything in Waystone. It ends one callback or script call, never the process.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(std::string_view pattern, const First& first, const Rest&... rest)
      : std::runtime_error(Format(pattern, first, rest...)) {}
};

}  // namespace waystone
