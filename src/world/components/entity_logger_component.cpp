/*
 * Copies the component's debug settings into Lua globals on demand. Both refresh calls look their
 * table up afresh through GlobalTable, which answers nil when any step is missing, so callers need
 * only test the result.
 */
#include "world/components/entity_logger_component.h"

#include "core/lua/lua_environment.h"
#include "engine/objects/frame.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_value.h"

namespace waystone {
namespace {

/// The scripts' global table of that name, nil when there is none or no host to ask.
LuaValue GlobalTable(const char* name) {
  if (!Frame::isPlaying() || !LuaEnvironment::Instance()) return {};
  LuaState* state = LuaEnvironment::LuaEnv();
  if (!state) return {};
  LuaValue table = state->globals().GetEntry(name);
  // A global of another type counts as absent, so Set is not tried on a number or a string.
  return table.isTable() ? table : LuaValue();
}

}  // namespace

void EntityLoggerComponent::RefreshLua() {
  if (const LuaValue logger = GlobalTable("GEntityLogger")) {
    logger.Set("fightBroascatLevel", fightBroascatLevel);
    logger.Set("buffBroascatLevel", buffBroascatLevel);
    logger.Set("entityFSMLevel", entityFSMLevel);
    logger.Set("entityESKillLevel", entityESKillLevel);
    logger.Set("entityNormalLevel", entityNormalLevel);
    logger.Set("behaviourLevel", behaviourLevel);
  }
  if (const LuaValue fight = GlobalTable("GFightDefine")) fight.Set("debug_skill_area_draw", fightGizom);
}

void EntityLoggerComponent::RefreshFilterLua(const std::vector<int>& filter) {
  const LuaValue logger = GlobalTable("GEntityLogger");
  if (!logger) return;
  if (filter.empty()) {
    logger.Set("filterIds", nullptr);
    return;
  }
  // Finding the table proved that the Lua state exists. Ids become keys, so {7, 9, 7} gives [7] =
  // true and [9] = true.
  const LuaValue ids = LuaEnvironment::LuaEnv()->NewTable();
  for (const int id : filter) ids.SetEntry(id, true);
  logger.Set("filterIds", ids);
}

}  // namespace waystone
