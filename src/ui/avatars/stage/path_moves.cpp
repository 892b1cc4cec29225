#include "ui/avatars/stage/path_moves.h"

#include "engine/base/checked.h"
#include "engine/tween/transform_tweens.h"

namespace waystone {

void AppendPathMoves(Sequence& sequence, Transform& node, const LuaValue& path) {
  if (!path.isTable()) return;
  for (const auto& [key, entry] : path.entries()) {
    if (!entry.isTable()) continue;
    const Vector3 point{static_cast<float>(Truncate<int>(entry.Get<double>("x"))),
                        static_cast<float>(Truncate<int>(entry.Get<double>("y"))),
                        static_cast<float>(Truncate<int>(entry.Get<double>("z")))};
    // The tweening package takes any number: one it does not list eases as its default.
    const auto ease = static_cast<Ease>(Truncate<int>(entry.Get<double>("ease")));
    sequence.Append(TransformTweens::Move(node, point, entry.Get<float>("time"))->SetEase(ease));
  }
}

}  // namespace waystone
