/*
 * Describes hot spots to scripts in three entries: the component, the style enum nested in it, and
 * the nodes of the tree. The component mixes state shared by all spots, bound as static fields and
 * functions, with the settings and methods of a single spot. The strings are the names that
 * scripts look up, odd spellings included, so renaming a C++ member must leave its string as it
 * is.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/framework/hot_spots/xhot_spot.h"

namespace waystone {

BINDINGS(HotSpots) {
  using Node = XHotSpot::HotSpotNode;
  using Style = XHotSpot::eVisableStyle;

  // hotActive has a getter only, so scripts cannot assign to it. hotName goes through set_hotName,
  // while m_HotName is bound as a bare field, so writing it does not run that setter.
  registry.Class<XHotSpot, Component>("XGUI.XHotSpot")
      .StaticField("s_RootNodes", &XHotSpot::s_RootNodes)
      .StaticField("s_OnChange", &XHotSpot::s_OnChange)
      .Static("SetHotSpotActive", &XHotSpot::SetHotSpotActive)
      .Static("IsShowing", &XHotSpot::IsShowing)
      .Static("GetNodeByHotName", &XHotSpot::GetNodeByHotName)
      .Static("DefaultHotSpotMap", &XHotSpot::DefaultHotSpotMap)
      .Static("ToStringInfo", &XHotSpot::ToStringInfo)
      .Field("m_HotName", &XHotSpot::m_HotName, Stored | Private)
      .Field("targetImage", &XHotSpot::targetImage, Stored)
      .Field("targetText", &XHotSpot::targetText, Stored)
      .Field("m_VisableObjs", &XHotSpot::m_VisableObjs, Stored)
      .Field("m_VisableObjs_reverse", &XHotSpot::m_VisableObjs_reverse, Stored)
      .Field("m_VisableStyle", &XHotSpot::m_VisableStyle, Stored)
      .Field("OnStateChange", &XHotSpot::OnStateChange)
      .Property("hotName", &XHotSpot::hotName, &XHotSpot::set_hotName)
      .Property("hotActive", &XHotSpot::hotActive)
      .Method("SetHotActive", &XHotSpot::SetHotActive)
      .Method("PrgressVisableObjs", &XHotSpot::PrgressVisableObjs)
      .Method("OnHotChange", &XHotSpot::OnHotChange);

  // SetActive is a style here and a method on the node entry below; the two share no more than the
  // name.
  registry.Enum<Style>("XGUI.XHotSpot.eVisableStyle")
      .Value("SetVisibleByScale", Style::SetVisibleByScale)
      .Value("SetVisibleByPosition", Style::SetVisibleByPosition)
      .Value("SetVisibleByLayout", Style::SetVisibleByLayout)
      .Value("SetActive", Style::SetActive);

  // Scripts read the tree's shape, but cannot bend it into a cycle.
  registry.Class<Node>("XGUI.XHotSpot.HotSpotNode")
      .Field("nodeName", &Node::nodeName, ReadOnly)
      .Field("active", &Node::active)
      .Field("depth", &Node::depth, ReadOnly)
      .Field("targets", &Node::targets, ReadOnly)
      .Field("childs", &Node::childs, ReadOnly)
      .Property("target", &Node::target)
      .Property("parent", &Node::parent)
      .Method("SetActive", &Node::SetActive)
      .Method("SetActiveInternal", &Node::SetActiveInternal)
      .Method("GetActiveChildCount", &Node::GetActiveChildCount)
      .Method("GetActiveChildNodeName", &Node::GetActiveChildNodeName)
      .Method("ToString", &Node::ToString);
}

}  // namespace waystone
