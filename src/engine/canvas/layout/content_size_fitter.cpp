#include "engine/canvas/layout/content_size_fitter.h"

namespace waystone {

void ContentSizeFitter::Arrange(int axis) {
  const FitMode mode = axis == 0 ? m_Horizontal : m_Vertical;
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rect = rectTransform();
  const auto sizeOf =
      mode == FitMode::MinSize ? &LayoutUtility::GetMinSize : &LayoutUtility::GetPreferredSize;
  rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), sizeOf(rect, axis));
}

}  // namespace waystone
