#include "boot/update/launch_update.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(HotUpdate) { registry.Class<LaunchUpdate, Component>("LaunchUpdate"); }

}  // namespace waystone
