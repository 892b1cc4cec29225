/*
 * Remembers the object it is given and returns the shared reference.
 */
#include "avatar/developer/hero_player_library.h"

namespace waystone {

Ref<HeroPlayerLibrary> HeroPlayerLibrary::GetHeroPlayerLibrary(Handle<SceneObject> obj) {
  go = obj;
  return sl;
}

}  // namespace waystone
