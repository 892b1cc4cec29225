#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Tells the scripts when the screen turns. A window counts as portrait while it is taller than wide.
class ScreenOrientationComponent : public Component {
 public:
  static constexpr int c_Portrait = 1;
  static constexpr int c_LandscapeLeft = 3;

  /// With the new orientation's code.
  static inline Callback<void(int)> onUpdateOrientation;
  int currentOrientation = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { onUpdateOrientation = nullptr; }
};

}  // namespace waystone
