#pragma once

#include "engine/canvas/layout/layout_rebuilder.h"

namespace waystone {

/// Spreads the active children of its rectangle evenly on the ellipse inscribed in it, the first at
/// the top centre and the next ones clockwise. Adding or removing children does not by itself place
/// them again; a layout pass or `RefreshLayout` does.
class XCircleLayout : public LayoutController {
 public:
  void RefreshLayout();
  void OnTransformChildrenChanged() {}
  void Arrange(int axis) override;

  float radiusX = 0;
  float radiusY = 0;
  float radian = 0;

 protected:
  void OnChildrenChanged() override {}
  RectTransform& rectTransform();

 private:
  Handle<RectTransform> m_Rect;
};

}  // namespace waystone
