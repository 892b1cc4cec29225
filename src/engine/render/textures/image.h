#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/text.h"

namespace waystone {

/// Whole pixels; (x, y) is the lower left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in memory, row by row from the bottom. Plain data, for any thread.
struct Image {
  static constexpr int c_MaxSide = 8192;
  static constexpr int c_DefaultJpegQuality = 75;

  Image() = default;
  Image(int width, int height, Color32 fill = {});
  /// From PNG or JPEG. Throws for anything else, and for a damaged or oversized picture.
  static Image Decode(std::string_view file);
  /// Throws unless both sides are from 1 to c_MaxSide.
  static void CheckSize(int width, int height);

  Bytes EncodePng() const;
  Bytes EncodeJpeg(int quality = c_DefaultJpegQuality) const;

  void FlipVertically();
  void MakeOpaque();

  int width = 0, height = 0;
  std::vector<Color32> pixels;
};

}  // namespace waystone
