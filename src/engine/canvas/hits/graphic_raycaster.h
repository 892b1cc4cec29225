#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/input/events/raycaster.h"

namespace waystone {

/// Lets pointers hit the graphics of the canvas on its object. A nested canvas needs one of its own.
class GraphicRaycaster final : public CanvasElement, public Raycaster {
 public:
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;

  /// Whether graphics that turn their back are passed over.
  bool ignoreReversedGraphics = true;

 private:
  void OnEnable() override { Enlist(); }
  void OnDisable() override { Delist(); }
};

}  // namespace waystone
