/*
 * Refills two caches that the header's inline readers find stale: the shared pass, from the
 * resolver or else with the heroes alone, and the records' plain root pointers, read again through
 * their handles.
 */
#include "world/registry/gm_entity_registry.h"

namespace waystone {

void GMEntityRegistry::ResolvePass() {
  if (s_PassResolver) {
    s_Pass = s_PassResolver(s_PassChanges);
    return;
  }
  s_Pass = {
      .hero = s_heroEntity.get(),
      .circleHero = s_localCircleEntity.get(),
      .destroyedCount = Object::destroyedCount(),
      .changes = s_PassChanges,
  };
}

void GMEntityRegistry::RetakeRoots() {
  for (GMEntityRecord& record : s_Records) record.root = record.entity ? record.rootHandle.Get() : nullptr;
  s_RootsTaken = Object::destroyedCount();
}

}  // namespace waystone
