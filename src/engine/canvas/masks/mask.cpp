#include "engine/canvas/masks/mask.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/hits/rect_utility.h"

namespace waystone {

void Mask::set_showMaskGraphic(bool show) {
  if (std::exchange(m_ShowMaskGraphic, show) != show && isActiveAndEnabled()) InvalidateOrder();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  return RectUtility::ContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Mask::InvalidateOrder() {
  if (Canvas* canvas = Canvas::Above(transform())) canvas->InvalidateOrder();
}

}  // namespace waystone
