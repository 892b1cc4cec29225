/*
 * Binds the simulated pointer, touch and keyboard input to `Test`, each name going straight to its
 * function in test. Left out, the last argument is 0 for a press and 5 for a drag.
 */
#include "tests/support/input.h"

#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"

namespace waystone {

BINDINGS(TestInput) {
  registry.Extend<test::TestGlobal>()
      .Static("move", &test::MoveTo)
      .Static("press", &test::Press, Defaults(0))
      .Static("release", &test::Release, Defaults(0))
      .Static("tap", &test::Tap, Defaults(0))
      .Static("drag", &test::Drag, Defaults(5))
      .Static("wheel", &test::Wheel)
      .Static("touch", &test::Finger)
      .Static("key", &test::Key, Defaults(KeyCode::None))
      .Static("type", &test::Type);
}

}  // namespace waystone
