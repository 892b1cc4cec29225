/*
 * Lets a script read, compare and save what was rendered, resize the screen and count GL objects.
 */
#include "tests/support/pixels.h"

#include "engine/reflect/describe.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/screen.h"
#include "tests/runner/test_global.h"

namespace waystone {
namespace {

// Rounds down instead of cutting off the fraction: 10.9 gives pixel 10, and -0.5 gives -1, not 0.
Color PixelAt(float x, float y) { return test::Pixel(FloorToInt(x), FloorToInt(y)); }

void ExpectColor(Color actual, Color expected, float tolerance) {
  if (!test::LooksLike(actual, expected, tolerance)) throw Error("expected {0}, got {1}", expected, actual);
}

}  // namespace

BINDINGS(TestPixels) {
  // This "near" takes colors and shares its name with the number and vector checks.
  registry.Extend<test::TestGlobal>()
      .Static("pixel", &PixelAt)
      .Static("near", &ExpectColor, Defaults(0.03f))
      .Static("screenshot", &test::Screenshot)
      .Static("resize", &Screen::Resize)
      .Static("glObjects", &GlObject::liveCount);
}

}  // namespace waystone
