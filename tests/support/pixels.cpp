/*
 * Reads the drawn screen, as one pixel or as a picture file, and compares colours.
 */
#include "tests/support/pixels.h"

#include "engine/base/files.h"
#include "engine/render/screen.h"
#include "engine/render/textures/render_texture.h"

namespace waystone::test {

Color Pixel(int x, int y) { return Screen::backBuffer().GetPixel(x, y).WithAlpha(1); }

void Screenshot(const std::filesystem::path& path) {
  ReplaceFile(path, AsText(Screen::Capture().EncodePng()));
}

// The largest of the three gaps decides, and alpha does not count.
bool LooksLike(Color actual, Color expected, float tolerance) {
  const Color gap = actual - expected;
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) <= tolerance;
}

}  // namespace waystone::test
