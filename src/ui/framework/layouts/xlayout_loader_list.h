#pragma once

#include "ui/framework/views/xlayout_loader.h"

namespace waystone {

/// A layout loader that places its instances itself, on a grid inside a "Content" child pinned to the
/// top left, sizes that content to the grid, names the instances by position and reports the size to
/// `UpdateContentSize`. In a row or a column it only pins the instances' anchors, for a layout group
/// to place. Each item steps by its own size, so the grid assumes items of one size, and the content
/// is sized from the last one.
class XLayoutLoaderList : public XLayoutLoader {
 public:
  enum class ListLayout { Horizontal, Vertical, Grid };
  /// Which coordinate the count limits: with RowCount, that many items go side by side in a row.
  enum class GridConstraint { ColumnCount, RowCount };

  Vector2 Spacing() const { return m_Spacing; }
  /// Without a pass.
  void set_Spacing(Vector2 spacing) { m_Spacing = spacing; }
  float horizontalSpacing() const { return m_Spacing.x; }
  void set_horizontalSpacing(float spacing);
  float verticalSpacing() const { return m_Spacing.y; }
  void set_verticalSpacing(float spacing);

  Vector2 m_Spacing;
  GridConstraint m_GridConstraint = GridConstraint::RowCount;
  int m_GridConstraintCount = 2;
  ListLayout m_ListLayout = ListLayout::Vertical;
  Vector3 m_ChildScale = Vector3::one;

 protected:
  void OnWake() override;
  void RecalculateView() override;
  void AdjustAnchors(LayoutItemRenderer& item) override;
  void OnDestroy() override;

 private:
  void PlaceOnGrid();
};

}  // namespace waystone
