#pragma once

#include <cstdint>

#include "engine/reflect/object.h"

namespace waystone {

class GMEntity;
class GMEntityHotRadiusComponet;
class Transform;
class XCullingGroup;

/// What the steps of every entity share in one pass of the manager over them: the services and the
/// heroes, resolved once for the pass rather than looked up again by each entity. Plain pointers, so
/// it holds only while no object is destroyed and no hero is changed; `IsCurrent` tells, for a pass
/// whose callbacks may do either. Main thread only.
struct GMEntityPass {
  /// Null when the manager has none.
  GMEntityHotRadiusComponet* hotRadius = nullptr;
  /// The manager's culling group, null when it has none, and its instance id, which an entity's
  /// handle to its group is compared with.
  XCullingGroup* culling = nullptr;
  int cullingInstance = 0;
  const GMEntity* hero = nullptr;
  const GMEntity* circleHero = nullptr;
  /// The hero's root, whose pose is read live: null without a hero or when it has no root.
  const Transform* heroRoot = nullptr;

  uint64_t destroyedCount = 0;
  uint64_t changes = 0;

  bool IsCurrent(uint64_t currentChanges) const {
    return destroyedCount == Object::destroyedCount() && changes == currentChanges;
  }
};

}  // namespace waystone
