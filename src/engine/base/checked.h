#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/base/error.h"

// Defined behaviour for numbers that come from scripts or files.
namespace waystone {

/// Truncates toward zero, saturating at the ends of the range; NaN gives 0.
template <std::integral T = int>
T Truncate(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

/// Narrows an integer, saturating at the ends of the range.
template <std::integral T = int>
constexpr T Saturate(std::integral auto value) {
  if (std::cmp_less(value, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (std::cmp_greater(value, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

/// 1 << index, with the index taken modulo 32.
constexpr int Bit(int index) { return static_cast<int>(1U << (index & 31)); }

/// The number of elements, as the int that scripts and indexes use.
constexpr int Count(const auto& container) { return static_cast<int>(std::size(container)); }

/// Throws unless 0 <= index < count.
inline void CheckIndex(int64_t index, int64_t count) {
  if (index < 0 || index >= count) throw Error("index {0} is out of range (count {1})", index, count);
}

/// container[index], or an error.
decltype(auto) At(auto&& container, int64_t index) {
  CheckIndex(index, std::ssize(container));
  return container[static_cast<size_t>(index)];
}

}  // namespace waystone
