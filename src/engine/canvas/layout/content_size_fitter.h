#pragma once

#include "engine/canvas/layout/layout_rebuilder.h"

namespace waystone {

/// Gives its object the size that its text, image, group or layout element asks for.
class ContentSizeFitter : public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return m_Horizontal; }
  void set_horizontalFit(FitMode mode) { Change(m_Horizontal, mode); }
  FitMode verticalFit() const { return m_Vertical; }
  void set_verticalFit(FitMode mode) { Change(m_Vertical, mode); }

  bool controlsChildren() const override { return false; }
  void Arrange(int axis) override;

 private:
  FitMode m_Horizontal = FitMode::Unconstrained;
  FitMode m_Vertical = FitMode::Unconstrained;
};

}  // namespace waystone
