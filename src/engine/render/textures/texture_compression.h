#pragma once

#include <span>

#include "engine/base/text.h"
#include "engine/render/textures/image.h"
#include "engine/render/textures/texture_format.h"

namespace waystone {

/// Encodes a level of pixels into a compressed format, block by block. `highQuality` searches
/// longer for the colours of each block: slower by several times, and closer to the picture. The
/// work is shared out over the machine's cores; the call returns with the blocks. Plain data, for
/// any thread.
Bytes CompressLevel(const Image& level, TextureFormat format, bool highQuality);

/// The pixels of a level of blocks of a compressed format. Throws when `blocks` does not have the
/// size of such a level.
Image DecompressLevel(std::span<const uint8_t> blocks, int width, int height, TextureFormat format);

/// The next level of a mip chain: half as wide and as high, never below 1, each pixel the average
/// of those it covers.
Image HalfSize(const Image& level);

}  // namespace waystone
