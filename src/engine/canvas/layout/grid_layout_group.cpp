#include "engine/canvas/layout/grid_layout_group.h"

namespace waystone {
namespace {

/// A cell that fits but for rounding fits.
constexpr float c_FitTolerance = 1e-3f;

}  // namespace

std::array<int, 2> GridLayoutGroup::cellCounts() const {
  const int total = Count(children());
  if (total == 0) return {};
  int limitedAxis = m_Constraint == Constraint::FixedRowCount ? 1 : 0;
  int limit = m_ConstraintCount;
  if (m_Constraint == Constraint::Flexible) {
    limitedAxis = mainAxis();
    const float gap = m_Spacing[limitedAxis];
    limit = FloorToInt((room(limitedAxis) + gap + c_FitTolerance) / (m_CellSize[limitedAxis] + gap));
  }
  std::array<int, 2> counts{};
  counts[limitedAxis] = Clamp(limit, 1, total);
  counts[1 - limitedAxis] = (total - 1) / counts[limitedAxis] + 1;
  return counts;
}

float GridLayoutGroup::LengthOf(int cells, int axis) const {
  return cells == 0 ? 0 : static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
}

LayoutGroup::Needs GridLayoutGroup::MeasureChildren(int axis) {
  if (m_Constraint == Constraint::Flexible && axis == mainAxis()) {
    // Its count follows the room here, so it asks for a square and gets by with one cell.
    const int total = Count(children());
    return {LengthOf(std::min(total, 1), axis),
            LengthOf(CeilToInt(std::sqrt(static_cast<float>(total))), axis), 0};
  }
  const float length = LengthOf(cellCounts()[axis], axis);
  return {length, length, 0};
}

void GridLayoutGroup::ArrangeChildren(int axis, const Needs&) {
  const std::array<int, 2> counts = cellCounts();
  const float start = (room(axis) - LengthOf(counts[axis], axis)) * alignment(axis);
  const bool isReversed = m_StartCorner == Corner::LowerRight ||
                          m_StartCorner == (axis == 0 ? Corner::UpperRight : Corner::LowerLeft);
  for (int i = 0; i < Count(children()); ++i) {
    const int cell = axis == mainAxis() ? i % counts[mainAxis()] : i / counts[mainAxis()];
    const auto steps = static_cast<float>(isReversed ? counts[axis] - 1 - cell : cell);
    Place(*children()[i], axis, start + steps * (m_CellSize[axis] + m_Spacing[axis]), m_CellSize[axis]);
  }
}

}  // namespace waystone
