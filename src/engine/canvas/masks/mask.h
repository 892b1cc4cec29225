#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/hits/hit_filter.h"

namespace waystone {

/// Shows the graphics below its object only where the graphic on its object is not transparent. It works
/// through the stencil, so their shaders must take their stencil state from properties, as the built-in
/// ones do. It does not reach into a canvas that sorts by itself.
class Mask final : public CanvasElement, public HitFilter {
 public:
  /// Masks that lie deeper in others than this do not mask.
  static constexpr int c_MaxDepth = 5;

  bool showMaskGraphic() const { return m_ShowMaskGraphic; }
  void set_showMaskGraphic(bool show);

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

 private:
  void OnEnable() override { InvalidateOrder(); }
  void OnDisable() override { InvalidateOrder(); }
  void InvalidateOrder();

  bool m_ShowMaskGraphic = true;
};

}  // namespace waystone
