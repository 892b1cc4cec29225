#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace waystone {

/// Children in one row or column. They keep their own sizes unless it controls them: then each gets its
/// minimum, then as much of its preferred size as there is room for, then its flexible share of the rest.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return m_Spacing; }
  void set_spacing(float spacing) { Change(m_Spacing, spacing); }
  bool childControlWidth() const { return m_Controls[0]; }
  void set_childControlWidth(bool control) { Change(m_Controls[0], control); }
  bool childControlHeight() const { return m_Controls[1]; }
  void set_childControlHeight(bool control) { Change(m_Controls[1], control); }
  // Every child counts as flexible.
  bool childForceExpandWidth() const { return m_Expands[0]; }
  void set_childForceExpandWidth(bool expand) { Change(m_Expands[0], expand); }
  bool childForceExpandHeight() const { return m_Expands[1]; }
  void set_childForceExpandHeight(bool expand) { Change(m_Expands[1], expand); }

 protected:
  explicit LinearLayoutGroup(int mainAxis) : m_MainAxis(mainAxis) {}

 private:
  Needs MeasureChildren(int axis) override;
  void ArrangeChildren(int axis, const Needs& needs) override;
  Needs NeedsOf(const RectTransform& child, int axis) const;
  void ArrangeInLine(int axis, const Needs& total);
  void ArrangeAcross(int axis);
  void PlaceInCell(RectTransform& child, int axis, float position, float cellSize) const;

  int m_MainAxis;
  float m_Spacing = 0;
  std::array<bool, 2> m_Controls{}, m_Expands{};
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace waystone
