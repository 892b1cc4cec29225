/*
 * Registers the interface helpers so that most can be called as methods of their first argument.
 * The table only maps names, overloads and default arguments to functions of `UiExtension`; the
 * work is done there. A helper that is not listed, such as `HasGrayShader`, cannot be reached by
 * name through it.
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {

BINDINGS(InterfaceExtensions) {
  using E = UiExtension;
  using Html = std::string_view;

  // `Taking` names the parameter types to pick one overload of `SetGray`, `SetColor` or
  // `SetVisibleByLayout`, since a bare pointer to an overloaded function would be ambiguous.
  // `Defaults` fills the last parameters and is written separately from the header, so a default
  // changed in one place must be changed in the other. The `Selectable` form of `SetGray` includes
  // text by default here, while C++ callers must say so. `IsChinese` and `SetTextWithEllipsis` are
  // plain statics, as they work on a character or a text and not on a node.
  registry.Class<E>("UiExtension")
      .StaticField("s_GrayMaterial", &E::s_GrayMaterial)
      .Extension("SetGray", Taking<Graphic&, bool, float>(&E::SetGray), Defaults(0))
      .Extension("SetGray", Taking<Selectable&, bool, bool, float>(&E::SetGray), Defaults(true, 0))
      .Extension("SetChildrenGray", &E::SetChildrenGray, Defaults(0, true))
      .Extension("IsMaskGray", &E::IsMaskGray)
      .Extension("SetDim", &E::SetDim)
      .Extension("SetDissolve", &E::SetDissolve)
      .Extension("SetColor", Taking<RectTransform&, Html, bool>(&E::SetColor), Defaults(false))
      .Extension("SetColor", Taking<Graphic&, Html>(&E::SetColor))
      .Extension("SetColor", Taking<Graphic&, uint32_t>(&E::SetColor))
      .Extension("GetScreenPointCorner", &E::GetScreenPointCorner)
      .Extension("GetLocalToScreenPoint", &E::GetLocalToScreenPoint)
      .Extension("GetScreenToLocalPoint", &E::GetScreenToLocalPoint)
      .Extension("GetWorldPointToLocalPoint", &E::GetWorldPointToLocalPoint, Defaults(nullptr))
      .Extension("SetAnchorCenterSize", &E::SetAnchorCenterSize)
      .Extension("SetAnchorPosition", &E::SetAnchorPosition)
      .Extension("SetLocalPosition", &E::SetLocalPosition)
      .Extension("SetRotation", &E::SetRotation)
      .Extension("SetSize", &E::SetSize)
      .Extension("ForceRebuildLayoutImmediate", &E::ForceRebuildLayoutImmediate)
      .Extension("GetUITransformRoot", &E::GetUITransformRoot)
      .Extension("SetVisibleByScale", &E::SetVisibleByScale)
      .Extension("SetVisibleByPosition", &E::SetVisibleByPosition)
      .Extension("SetVisibleByLayout", Taking<SceneObject&, bool>(&E::SetVisibleByLayout))
      .Extension("SetVisibleByLayout", Taking<Component&, bool>(&E::SetVisibleByLayout))
      .Extension("AddClickEvent", &E::AddClickEvent)
      .Extension("RemoveClickEvent", &E::RemoveClickEvent)
      .Extension("ClearClickEvent", &E::ClearClickEvent)
      .Extension("OnSelectEvent", &E::OnSelectEvent)
      .Extension("AddOptionsLua", &E::AddOptionsLua)
      .Static("IsChinese", &E::IsChinese)
      .Static("SetTextWithEllipsis", &E::SetTextWithEllipsis);
}

}  // namespace waystone
