#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Turns the wheel, and a pinch that is not over the interface, into steps of zoom.
class MultipleFingerScaleTouch final : public Component {
 public:
  /// The step for each pixel that the fingers move apart.
  float factor = 0.01f;
  /// Positive zooms in. The wheel gives 1 or -1.
  Callback<void(float)> onPinch;

 private:
  void OnUpdate() override;
  void OnDestroy() override { onPinch = nullptr; }

  /// Between the fingers, at the last step that was taken.
  float m_OldDistance = 0;
};

}  // namespace waystone
