#pragma once

#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"

namespace waystone {

/// Spins its object about its own axes, by `axis` times `rate` degrees a second.
class GameObjRotate final : public Component {
 public:
  Vector3 axis;
  float rate = 0;

 private:
  void OnUpdate() override { transform().Rotate(axis * (Time::deltaTime() * rate)); }
};

}  // namespace waystone
