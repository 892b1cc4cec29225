/*
 * Answers questions about texture formats: name, block size, alpha, the bytes of a level, and
 * whether the device samples them. The ASTC answers come from a format's place in its run of the
 * enum, so that run must stay unbroken, with the six opaque formats first and both halves in the
 * order of the tables here. Only SupportsTextureFormat asks the graphics context; the rest is
 * arithmetic on the enum.
 */
#include "engine/render/textures/texture_format.h"

#include <array>

#include "engine/render/gl/gl_extensions.h"

namespace waystone {
namespace {

constexpr int c_DxtBlockSide = 4;
constexpr size_t c_Dxt1BlockSize = 8;
constexpr size_t c_LargeBlockSize = 16;
constexpr int c_AstcFormats = 6;
constexpr std::array c_AstcBlockSides{4, 5, 6, 8, 10, 12};
constexpr std::array<std::string_view, 2 * c_AstcFormats> c_AstcNames{
    "ASTC_RGB_4x4",  "ASTC_RGB_5x5",  "ASTC_RGB_6x6",  "ASTC_RGB_8x8",  "ASTC_RGB_10x10",  "ASTC_RGB_12x12",
    "ASTC_RGBA_4x4", "ASTC_RGBA_5x5", "ASTC_RGBA_6x6", "ASTC_RGBA_8x8", "ASTC_RGBA_10x10", "ASTC_RGBA_12x12"};

// Holds only for formats that IsAstc accepts, so callers test that first. ASTC_RGBA_5x5 gives 55 -
// 48 = 7: not below 6, so it has alpha, and 7 % 6 = 1 picks the side 5.
int AstcIndex(TextureFormat format) {
  return static_cast<int>(format) - static_cast<int>(TextureFormat::ASTC_RGB_4x4);
}

bool AnyExtension(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (gl::HasExtension(name)) return true;
  }
  return false;
}

}  // namespace

std::string_view NameOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA32:
      return "RGBA32";
    case TextureFormat::RGB24:
      return "RGB24";
    case TextureFormat::Alpha8:
      return "Alpha8";
    case TextureFormat::DXT1:
      return "DXT1";
    case TextureFormat::DXT5:
      return "DXT5";
    default:
      return IsAstc(format) ? c_AstcNames[AstcIndex(format)] : "unknown";
  }
}

bool IsAstc(TextureFormat format) {
  return format >= TextureFormat::ASTC_RGB_4x4 && format <= TextureFormat::ASTC_RGBA_12x12;
}

bool IsCompressed(TextureFormat format) {
  return format == TextureFormat::DXT1 || format == TextureFormat::DXT5 || IsAstc(format);
}

bool HasAlpha(TextureFormat format) {
  return format != TextureFormat::RGB24 && format != TextureFormat::DXT1 &&
         !(IsAstc(format) && AstcIndex(format) < c_AstcFormats);
}

int BlockSide(TextureFormat format) {
  if (IsAstc(format)) return c_AstcBlockSides[AstcIndex(format) % c_AstcFormats];
  return IsCompressed(format) ? c_DxtBlockSide : 1;
}

size_t LevelSize(TextureFormat format, int width, int height) {
  if (!IsCompressed(format)) {
    // The cast comes first so that the product is worked out in size_t rather than int.
    return static_cast<size_t>(width) * height * (format == TextureFormat::Alpha8 ? 1 : 4);
  }
  const int side = BlockSide(format);
  // Rounds up to whole blocks: 10 x 10 pixels of DXT1 are (10 + 3) / 4 = 3 blocks each way, so 9
  // blocks of 8 bytes, 72 in all.
  const size_t blocks = static_cast<size_t>((width + side - 1) / side) * ((height + side - 1) / side);
  return blocks * (format == TextureFormat::DXT1 ? c_Dxt1BlockSize : c_LargeBlockSize);
}

// ASTC is core in ES 3.2, yet its devices name the extension too, and tests hide it by that name.
bool SupportsTextureFormat(TextureFormat format) {
  if (format == TextureFormat::DXT1)
    return AnyExtension({"GL_EXT_texture_compression_s3tc", "GL_EXT_texture_compression_dxt1"});
  if (format == TextureFormat::DXT5)
    return AnyExtension({"GL_EXT_texture_compression_s3tc", "GL_ANGLE_texture_compression_dxt5"});
  if (IsAstc(format))
    return AnyExtension({"GL_KHR_texture_compression_astc_ldr", "GL_OES_texture_compression_astc"});
  return true;
}

}  // namespace waystone
