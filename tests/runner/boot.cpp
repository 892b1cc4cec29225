#include "boot/launcher.h"
#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"

namespace waystone {

BINDINGS(TestBoot) {
  registry.Extend<test::TestGlobal>().Static(
      "boot", [] { SceneObject::Create(Launcher::c_RootName).AddComponent<Launcher>(); });
}

}  // namespace waystone
