#include "engine/reflect/describe.h"
#include "ui/framework/layouts/xcircle_layout.h"
#include "ui/framework/layouts/xlayout_loader_list.h"

namespace waystone {

BINDINGS(LayoutLists) {
  using List = XLayoutLoaderList;
  registry.Enum<List::ListLayout>("XLayoutLoaderList.ListLayout")
      .Value("Horizontal", List::ListLayout::Horizontal)
      .Value("Vertical", List::ListLayout::Vertical)
      .Value("Grid", List::ListLayout::Grid);
  registry.Enum<List::GridConstraint>("XLayoutLoaderList.GridConstraint")
      .Value("ColumnCount", List::GridConstraint::ColumnCount)
      .Value("RowCount", List::GridConstraint::RowCount);
  registry.Class<List, XLayoutLoader>("XLayoutLoaderList")
      .Field("m_Spacing", &List::m_Spacing, Stored)
      .Field("m_GridConstraint", &List::m_GridConstraint, Stored)
      .Field("m_GridConstraintCount", &List::m_GridConstraintCount, Stored)
      .Field("m_ListLayout", &List::m_ListLayout, Stored)
      .Field("m_ChildScale", &List::m_ChildScale, Stored)
      .Property("Spacing", &List::Spacing, &List::set_Spacing)
      .Property("horizontalSpacing", &List::horizontalSpacing, &List::set_horizontalSpacing)
      .Property("verticalSpacing", &List::verticalSpacing, &List::set_verticalSpacing);

  registry.Class<XCircleLayout, LayoutController>("XCircleLayout")
      .Field("radiusX", &XCircleLayout::radiusX)
      .Field("radiusY", &XCircleLayout::radiusY)
      .Field("radian", &XCircleLayout::radian)
      .Method("RefreshLayout", &XCircleLayout::RefreshLayout)
      .Method("OnTransformChildrenChanged", &XCircleLayout::OnTransformChildrenChanged);
}

}  // namespace waystone
