#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Restarts its object once, when it first starts, by switching it off and on again, so that the
/// animations and particle systems on it begin afresh.
class AnimationActiveStart final : public Component {
 protected:
  void OnStart() override {
    sceneObject().SetActive(false);
    sceneObject().SetActive(true);
  }
};

}  // namespace waystone
