/*
 * Registers LuaState for reflection, so that its memory figures, collector settings, chunk runner
 * and full collection can be reached by name.
 */
#include "engine/reflect/describe.h"
#include "engine/script/lua_state.h"

namespace waystone {

BINDINGS(Script) {
  // Properties given a single accessor, such as memoryKilobytes, have no setter to assign through.
  registry.Class<LuaState>("Engine.LuaState")
      .Property("globals", &LuaState::globals)
      .Property("memoryKilobytes", &LuaState::memoryKilobytes)
      .Property("collectorPause", &LuaState::collectorPause, &LuaState::set_collectorPause)
      .Property("collectorStepMultiplier", &LuaState::collectorStepMultiplier,
                &LuaState::set_collectorStepMultiplier)
      .Property("heldValueCount", &LuaState::heldValueCount)
      .Method("DoString", &LuaState::DoString, Defaults("chunk"))
      .Method("FullCollect", &LuaState::FullCollect);
}

}  // namespace waystone
