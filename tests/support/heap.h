#pragma once

#include <cstddef>

namespace waystone::test {

/// Bytes that the process holds on its heap now, by every allocator that ends in malloc: the GL
/// driver's textures too, where the driver draws in software.
size_t HeapInUse();

}  // namespace waystone::test
