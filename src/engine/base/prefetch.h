#pragma once

#include <cstddef>

namespace waystone {

/// Starts loading `bytes` from `at` into the caches without waiting for them: a walk over objects that
/// lie apart asks for the next ones first, and their loads then overlap instead of queueing. A hint
/// only; any address may be given, null too.
inline void PrefetchBytes(const void* at, size_t bytes) {
  constexpr size_t c_Line = 64;
  const char* const first = static_cast<const char*>(at);
  for (size_t offset = 0; offset < bytes; offset += c_Line) __builtin_prefetch(first + offset);
}

}  // namespace waystone
