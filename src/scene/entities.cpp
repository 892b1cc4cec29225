/*
 * Keeps one shared world and hands out a reference to it, or to an empty world while none is
 * installed.
 */
#include "scene/entities.h"

#include "engine/objects/frame.h"

namespace waystone {
namespace {

std::shared_ptr<Entities> s_World;

}  // namespace

Entities& Entities::Instance() {
  static Entities empty;
  return s_World ? *s_World : empty;
}

void Entities::Install(std::shared_ptr<Entities> world) {
  if (!s_World) Frame::AtExit([] { s_World.reset(); });
  s_World = std::move(world);
}

}  // namespace waystone
