#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace waystone {

/// Children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  /// Flexible takes as many cells as fit along the start axis.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return m_CellSize; }
  void set_cellSize(Vector2 size) { Change(m_CellSize, size); }
  Vector2 spacing() const { return m_Spacing; }
  void set_spacing(Vector2 spacing) { Change(m_Spacing, spacing); }
  Corner startCorner() const { return m_StartCorner; }
  void set_startCorner(Corner corner) { Change(m_StartCorner, corner); }
  /// The direction in which cells follow one another.
  RectTransform::Axis startAxis() const { return m_StartAxis; }
  void set_startAxis(RectTransform::Axis axis) { Change(m_StartAxis, axis); }
  Constraint constraint() const { return m_Constraint; }
  void set_constraint(Constraint constraint) { Change(m_Constraint, constraint); }
  int constraintCount() const { return m_ConstraintCount; }
  void set_constraintCount(int count) { Change(m_ConstraintCount, std::max(count, 1)); }

 private:
  Needs MeasureChildren(int axis) override;
  void ArrangeChildren(int axis, const Needs& needs) override;
  int mainAxis() const { return m_StartAxis == RectTransform::Axis::Horizontal ? 0 : 1; }
  /// Columns and rows that hold children.
  std::array<int, 2> cellCounts() const;
  float LengthOf(int cells, int axis) const;

  Vector2 m_CellSize{100, 100};
  Vector2 m_Spacing;
  Corner m_StartCorner = Corner::UpperLeft;
  RectTransform::Axis m_StartAxis = RectTransform::Axis::Horizontal;
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
};

}  // namespace waystone
