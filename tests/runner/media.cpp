#include "tests/support/media.h"

#include "engine/base/files.h"
#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"

namespace waystone {

BINDINGS(TestMedia) {
  registry.Extend<test::TestGlobal>()
      .Static("tone", &test::Tone)
      .Static("movie", &test::Movie)
      .Static("listen", &test::Listen)
      .Static("write", &ReplaceFile);

  registry.Value<test::Heard>("Test.Heard")
      .Field("left", &test::Heard::left)
      .Field("right", &test::Heard::right)
      .Field("hertz", &test::Heard::hertz);
}

}  // namespace waystone
