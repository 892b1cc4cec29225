#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Shows the scene from each of its direct children in turn: the child becomes the main camera,
/// turns a full circle about the vertical axis at `rotationSpeed` degrees a second, keeping its own
/// pitch and roll, and is switched off before the next. It runs from the moment its object wakes and
/// ends with every child inactive.
class SceneCameraProfiler final : public Component {
 public:
  float rotationSpeed = 20;

 private:
  static constexpr float c_FullTurn = 360;

  void OnWake() override;
  Routine StartCor();
};

}  // namespace waystone
