#pragma once

#include <cstddef>
#include <cstdint>

namespace waystone {

inline constexpr uintptr_t c_CacheLineBytes = 64;

/// How many cache lines the `bytes` from `address` touch: a span that starts or ends part-way through
/// a line touches that line too.
constexpr size_t CacheLinesSpanned(uintptr_t address, size_t bytes) {
  return bytes == 0
             ? 0
             : ((address & (c_CacheLineBytes - 1)) + bytes + (c_CacheLineBytes - 1)) / c_CacheLineBytes;
}

/// Starts loading `lines` cache lines from the one that holds `first` without waiting for them.
inline void PrefetchLines(uintptr_t first, size_t lines) {
  first &= ~(c_CacheLineBytes - 1);
  for (size_t i = 0; i < lines; ++i)
    __builtin_prefetch(reinterpret_cast<const void*>(first + i * c_CacheLineBytes));
}

/// Starts loading `bytes` from `at` into the caches without waiting for them: a walk over objects that
/// lie apart asks for the next ones first, and their loads then overlap instead of queueing. Every line
/// that the span touches is asked for. A hint only; any address may be given, null too.
inline void PrefetchBytes(const void* at, size_t bytes) {
  const uintptr_t start = reinterpret_cast<uintptr_t>(at);
  PrefetchLines(start, CacheLinesSpanned(start, bytes));
}

/// The same for the bytes from `begin` up to `end`: the fields of an object that lie between two of them.
inline void PrefetchBetween(const void* begin, const void* end) {
  PrefetchBytes(
      begin, static_cast<size_t>(static_cast<const std::byte*>(end) - static_cast<const std::byte*>(begin)));
}

/// `PrefetchLines` for a `first` at the start of a line, when the count is mostly small: up to eight
/// lines take no loop.
inline void PrefetchLinesFrom(uintptr_t first, size_t lines) {
  constexpr size_t c_Unrolled = 8;
  const auto line = [first](size_t i) {
    __builtin_prefetch(reinterpret_cast<const void*>(first + i * c_CacheLineBytes));
  };
  switch (lines) {
    default:
      PrefetchLines(first + c_Unrolled * c_CacheLineBytes, lines - c_Unrolled);
      [[fallthrough]];
    case 8:
      line(7);
      [[fallthrough]];
    case 7:
      line(6);
      [[fallthrough]];
    case 6:
      line(5);
      [[fallthrough]];
    case 5:
      line(4);
      [[fallthrough]];
    case 4:
      line(3);
      [[fallthrough]];
    case 3:
      line(2);
      [[fallthrough]];
    case 2:
      line(1);
      [[fallthrough]];
    case 1:
      line(0);
      [[fallthrough]];
    case 0:
      break;
  }
}

}  // namespace waystone
