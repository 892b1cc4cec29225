#pragma once

#include <cstddef>
#include <string_view>

namespace waystone {

/// How a texture keeps its pixels. Alpha8 has one byte a pixel and samples as white with that alpha.
/// RGB24 takes four bytes a pixel like RGBA32, and is opaque whatever the fourth says. The others are
/// compressed, in blocks of 4 x 4 pixels for DXT1 (opaque) and DXT5, and of the side that the name
/// says for ASTC, opaque (RGB) or with alpha (RGBA). The ASTC formats have the numbers by which the
/// scripts and the logs know them.
enum class TextureFormat {
  RGBA32,
  RGB24,
  Alpha8,
  DXT1,
  DXT5,
  ASTC_RGB_4x4 = 48,
  ASTC_RGB_5x5,
  ASTC_RGB_6x6,
  ASTC_RGB_8x8,
  ASTC_RGB_10x10,
  ASTC_RGB_12x12,
  ASTC_RGBA_4x4,
  ASTC_RGBA_5x5,
  ASTC_RGBA_6x6,
  ASTC_RGBA_8x8,
  ASTC_RGBA_10x10,
  ASTC_RGBA_12x12,
};

/// As the scripts name it.
std::string_view NameOf(TextureFormat format);
bool IsCompressed(TextureFormat format);
bool IsAstc(TextureFormat format);
/// False for the formats that sample as opaque whatever they hold.
bool HasAlpha(TextureFormat format);
/// The side of a block in pixels; 1 for the formats that are not compressed.
int BlockSide(TextureFormat format);
/// Bytes of one level of this size, with the partly filled blocks at its right and top edges.
size_t LevelSize(TextureFormat format, int width, int height);

/// Whether the graphics device samples textures kept in this format, as the extensions of its
/// context say; it samples every format that is not compressed. A texture in one that it does not
/// is decoded on its way to the device. Opens the screen to find out. Main thread only.
bool SupportsTextureFormat(TextureFormat format);

}  // namespace waystone
