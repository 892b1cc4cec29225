/*
 * Registers the layout classes, their enums and a value type under the names by which bindings
 * know them. The names are strings separate from the C++ identifiers, so renaming a member in C++
 * leaves its registered name as it is. A second type argument names the base class. Bases
 * registered here come before the classes built on them, and enums before the class whose
 * properties use them.
 */
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/grid_layout_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/linear_layout_group.h"
#include "engine/reflect/describe.h"

namespace waystone {

// `registry` comes from the macro; the block declares none of its own.
BINDINGS(Layouts) {
  // Static functions only: no base is named, and nothing is bound to an instance.
  registry.Class<LayoutRebuilder>("Engine.LayoutRebuilder")
      .Static("MarkLayoutForRebuild", &LayoutRebuilder::MarkLayoutForRebuild)
      .Static("ForceRebuildLayoutImmediate", &LayoutRebuilder::ForceRebuildLayoutImmediate);

  registry.Class<LayoutUtility>("Engine.LayoutUtility")
      .Static("GetMinSize", &LayoutUtility::GetMinSize)
      .Static("GetPreferredSize", &LayoutUtility::GetPreferredSize)
      .Static("GetFlexibleSize", &LayoutUtility::GetFlexibleSize);

  // Each of the seven values is bound through a getter and a setter rather than as a field, so a
  // write from a binding runs the same code as one from C++.
  registry.Class<LayoutElement, CanvasElement>("Engine.LayoutElement")
      .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::set_ignoreLayout, Stored)
      .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::set_minWidth, Stored)
      .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::set_minHeight, Stored)
      .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::set_preferredWidth, Stored)
      .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::set_preferredHeight,
                Stored)
      .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::set_flexibleWidth, Stored)
      .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::set_flexibleHeight, Stored);

  // Has no members of its own to register, but ContentSizeFitter and LayoutGroup name it as their
  // base.
  registry.Class<LayoutController, CanvasElement>("Engine.LayoutController");

  // Each name is tied to its enumerator rather than to a position, so reordering the C++ enum
  // leaves the names right. A new enumerator needs a line here to have a name.
  registry.Enum<ContentSizeFitter::FitMode>("Engine.ContentSizeFitter.FitMode")
      .Value("Unconstrained", ContentSizeFitter::FitMode::Unconstrained)
      .Value("MinSize", ContentSizeFitter::FitMode::MinSize)
      .Value("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);

  registry.Class<ContentSizeFitter, LayoutController>("Engine.ContentSizeFitter")
      .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::set_horizontalFit,
                Stored)
      .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::set_verticalFit, Stored);

  // Bound by plain fields, so writing one runs no setter; a group takes its padding whole, through
  // set_padding. Each constructor parameter has one default, so the type list and the Defaults
  // list must change together.
  registry.Value<RectOffset>("Engine.RectOffset")
      .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
      .Field("left", &RectOffset::left, Stored)
      .Field("bottom", &RectOffset::bottom, Stored)
      .Field("right", &RectOffset::right, Stored)
      .Field("top", &RectOffset::top, Stored);

  // Padding and alignment are registered once, here; the linear and grid groups name this class as
  // their base and don't repeat them.
  registry.Class<LayoutGroup, LayoutController>("Engine.LayoutGroup")
      .Property("padding", &LayoutGroup::padding, &LayoutGroup::set_padding, Stored)
      .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::set_childAlignment, Stored);

  registry.Class<LinearLayoutGroup, LayoutGroup>("Engine.LinearLayoutGroup")
      .Property("spacing", &LinearLayoutGroup::spacing, &LinearLayoutGroup::set_spacing, Stored)
      .Property("childControlWidth", &LinearLayoutGroup::childControlWidth,
                &LinearLayoutGroup::set_childControlWidth, Stored)
      .Property("childControlHeight", &LinearLayoutGroup::childControlHeight,
                &LinearLayoutGroup::set_childControlHeight, Stored)
      .Property("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth,
                &LinearLayoutGroup::set_childForceExpandWidth, Stored)
      .Property("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight,
                &LinearLayoutGroup::set_childForceExpandHeight, Stored);

  // Neither adds a property: spacing, control and expansion are registered on LinearLayoutGroup,
  // which both name as their base.
  registry.Class<HorizontalLayoutGroup, LinearLayoutGroup>("Engine.HorizontalLayoutGroup");
  registry.Class<VerticalLayoutGroup, LinearLayoutGroup>("Engine.VerticalLayoutGroup");

  registry.Enum<GridLayoutGroup::Corner>("Engine.GridLayoutGroup.Corner")
      .Value("UpperLeft", GridLayoutGroup::Corner::UpperLeft)
      .Value("UpperRight", GridLayoutGroup::Corner::UpperRight)
      .Value("LowerLeft", GridLayoutGroup::Corner::LowerLeft)
      .Value("LowerRight", GridLayoutGroup::Corner::LowerRight);

  registry.Enum<GridLayoutGroup::Constraint>("Engine.GridLayoutGroup.Constraint")
      .Value("Flexible", GridLayoutGroup::Constraint::Flexible)
      .Value("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount)
      .Value("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount);

  // Its spacing is registered apart from that of LinearLayoutGroup, as neither of the two classes
  // is the other's base.
  registry.Class<GridLayoutGroup, LayoutGroup>("Engine.GridLayoutGroup")
      .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::set_cellSize, Stored)
      .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::set_spacing, Stored)
      .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::set_startCorner, Stored)
      .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::set_startAxis, Stored)
      .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::set_constraint, Stored)
      .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::set_constraintCount,
                Stored);
}

}  // namespace waystone
