#include "ui/framework/lists/list_geometry.h"

namespace waystone {

int ListGeometry::lineCount() const { return count > 0 && perLine > 0 ? (count - 1) / perLine + 1 : 0; }

Vector2 ListGeometry::contentSize() const {
  if (lineCount() == 0) return Vector2::zero;
  Vector2 cells;
  cells[axis] = static_cast<float>(lineCount());
  cells[1 - axis] = static_cast<float>(perLine);
  return Scale(itemSize, cells) + Scale(spacing, cells - Vector2::one);
}

Vector2 ListGeometry::OffsetOf(int index) const {
  if (perLine <= 0) return Vector2::zero;
  const int line = index / perLine;
  Vector2 cell;
  cell[axis] = static_cast<float>(line);
  cell[1 - axis] = static_cast<float>(index % perLine);
  return Scale(itemSize + spacing, cell);
}

bool ListGeometry::IsInView(int index, Vector2 scrollOffset, Vector2 viewSize) const {
  if (index < 0 || index >= count || perLine <= 0) return false;
  const Vector2 start = OffsetOf(index) + scrollOffset;
  const auto overlaps = [&](int along) {
    return start[along] + itemSize[along] >= 0 && start[along] <= viewSize[along];
  };
  return overlaps(axis) && (!isGrid || overlaps(1 - axis));
}

ListGeometry::Range ListGeometry::GetVisibleIndexRange(Vector2 scrollOffset, Vector2 viewSize) const {
  const float pitch = itemSize[axis] + spacing[axis];
  if (lineCount() == 0 || itemSize[axis] <= 0 || !(pitch > 0)) return {};
  const int64_t first = Clamp(FloorToInt(-scrollOffset[axis] / pitch), 0, lineCount() - 1);
  const int64_t last = Clamp(first + CeilToInt(viewSize[axis] / pitch), 0, lineCount() - 1);
  return {Saturate(first * perLine), std::min(Saturate((last + 1) * perLine), count) - 1};
}

}  // namespace waystone
