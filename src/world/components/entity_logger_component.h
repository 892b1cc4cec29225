#pragma once

#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Levels of the entity debug output as the scripts read them.
enum class LoggerLevel : int32_t { None = 0, Normal = 1, Deep = 2 };

/// Pushes the entity debug levels, an entity filter and the skill-area drawing switch into the
/// scripts' tables "GEntityLogger" and "GFightDefine". Both operations do nothing outside play or
/// before the Lua host exists, and skip a table the scripts have not made.
class EntityLoggerComponent : public Component {
 public:
  int fightBroascatLevel = 0;
  int buffBroascatLevel = 0;
  int entityFSMLevel = 0;
  int entityESKillLevel = 0;
  int entityNormalLevel = 0;
  int behaviourLevel = 0;
  bool fightGizom = false;

  void RefreshLua();
  /// "filterIds" becomes a set of the ids, or nil for an empty filter.
  void RefreshFilterLua(const std::vector<int>& filter);
};

/// Marks the entity manager's scene object; it has no behaviour of its own.
class EntityCallComponent : public Component {};

}  // namespace waystone
