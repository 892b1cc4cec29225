/*
 * Adds to `Test` a call that turns the script's value into content through ContentOf before
 * InstallContent gets it.
 */
#include "tests/support/assets.h"

#include "engine/reflect/describe.h"
#include "tests/runner/content.h"
#include "tests/runner/test_global.h"

namespace waystone {

BINDINGS(TestAssets) {
  registry.Extend<test::TestGlobal>()
      .Static("install", [](LuaValue content) { return test::InstallContent(test::ContentOf(content)); })
      .Static("finished", &test::Finished);
}

}  // namespace waystone
