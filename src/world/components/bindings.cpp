/*
 * Registers the logger level enum and the logger, call and follow components under "BigWorld."
 * names; each quoted string is the key a lookup goes by, so it has to stay exactly as spelled.
 */
#include "engine/reflect/describe.h"
#include "world/components/entity_follow.h"
#include "world/components/entity_logger_component.h"

namespace waystone {

BINDINGS(EntityComponents) {
  registry.Enum<LoggerLevel>("BigWorld.LoggerLevel")
      .Value("None", LoggerLevel::None)
      .Value("Normal", LoggerLevel::Normal)
      .Value("Deep", LoggerLevel::Deep);
  using L = EntityLoggerComponent;
  // The levels are plain int members, not LoggerLevel, and a changed value reaches the Lua tables
  // only through RefreshLua.
  registry.Class<L, Component>("BigWorld.EntityLoggerComponent")
      .Field("fightBroascatLevel", &L::fightBroascatLevel)
      .Field("buffBroascatLevel", &L::buffBroascatLevel)
      .Field("entityFSMLevel", &L::entityFSMLevel)
      .Field("entityESKillLevel", &L::entityESKillLevel)
      .Field("entityNormalLevel", &L::entityNormalLevel)
      .Field("behaviourLevel", &L::behaviourLevel)
      .Field("fightGizom", &L::fightGizom)
      .Method("RefreshLua", &L::RefreshLua)
      .Method("RefreshFilterLua", &L::RefreshFilterLua);
  registry.Class<EntityCallComponent, Component>("BigWorld.EntityCallComponent");
  using F = EntityFollow;
  registry.Class<F, Component>("BigWorld.EntityFollow")
      .Method("SetFollowTarget", &F::SetFollowTarget)
      .Method("Clear", &F::Clear);
}

}  // namespace waystone
