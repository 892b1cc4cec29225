#include "world/entity/gm_entity.h"

namespace waystone {

// The hot-radius and zone components take these up as they arrive.

void GMEntity::HotRadius_Update(float /*deltaTime*/) {
  if (!HasHotRadius() || IsLocalHero() || IsLocalCircleHero()) return;
}

void GMEntity::Zone_SetAreaActived(bool /*active*/) {}

bool GMEntity::Zone_IsContainsType(int /*type*/) const { return false; }

bool GMEntity::Zone_IsContainsName(const std::string& /*name*/) const { return false; }

void GMEntity::Zone_Release() {}

}  // namespace waystone
