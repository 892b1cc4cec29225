#include "core/extensions/engine_extension.h"
#include "core/extensions/windows_api.h"
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"

namespace waystone {

BINDINGS(Extensions) {
  using E = EngineExtension;
  using Parent = Handle<Transform>;
  using Text = std::string_view;
  using Numbers = std::span<const int>;
  using Names = std::span<const std::string>;

  registry.Class<E>("EngineExtension")
      .Extension("SetLayer", Taking<Transform&, int, bool>(&E::SetLayer), Defaults(false))
      .Extension("SetLayer", Taking<Transform&, Text, bool>(&E::SetLayer), Defaults(false))
      .Extension(
          "FindComponent",
          [](Transform& t, const ClassInfo* type, Text path) { return E::FindComponent(t, type, path); },
          Defaults(nullptr, ""))
      .Extension(
          "FindComponent",
          [](Transform& t, Text typeName, Text path) { return E::FindComponent(t, typeName, path); },
          Defaults(""))
      .Extension("FindAllChilds", &E::FindAllChilds, Defaults(false))
      .Extension("IteratorChild", &E::IteratorChild, Defaults(false))
      .Extension("SetParentEx", Taking<Transform&, Parent>(&E::SetParentEx))
      .Extension("SetParentEx", Taking<Transform&, Parent, Vector3, Vector3, Vector3>(&E::SetParentEx))
      .Extension("SetParentOEx", &E::SetParentOEx)
      .Extension("SetParentZero", &E::SetParentZero)
      .Extension("LocalScaleEx", &E::LocalScaleEx)
      .Extension("LocalPositionEx", &E::LocalPositionEx)
      .Extension("PositionEx", &E::PositionEx)
      .Extension("SetLocalRotation", &E::SetLocalRotation)
      .Extension("GetPosition", &E::GetPosition)
      .Extension("GeteulerAngles", &E::GeteulerAngles)
      .Extension("SetRectTransformOffsetMax", &E::SetRectTransformOffsetMax)
      .Extension("SetRectTransformOffsetMin", &E::SetRectTransformOffsetMin)
      .Extension("SetRectTransformAchoredPos", &E::SetRectTransformAchoredPos)
      .Extension("OpenMask", Taking<Camera&, Numbers>(&E::OpenMask))
      .Extension("OpenMask", Taking<Camera&, Names>(&E::OpenMask))
      .Extension("CloseMask", Taking<Camera&, Numbers>(&E::CloseMask))
      .Extension("CloseMask", Taking<Camera&, Names>(&E::CloseMask))
      .Extension("SetMask", &E::SetMask)
      .Extension("AllMask", &E::AllMask)
      .Extension("AddCanvas", &E::AddCanvas)
      .Extension("SetTweenOnUpdate", &E::SetTweenOnUpdate)
      .Extension("SetTweenOnComplete", &E::SetTweenOnComplete)
      .Extension("IsNull", &E::IsNull)
      .Static("ToInt", &E::ToInt<int>)
      .Extension("SetActive", &E::SetActive)
      .Extension("SetActiveChild", Taking<Transform&, int, bool>(&E::SetActiveChild))
      .Extension("SetActiveChild", Taking<Transform&, Text, bool>(&E::SetActiveChild))
      .Extension("AddComponent",
                 [](Component& c, const ClassInfo& type) -> Component& { return E::AddComponent(c, type); })
      .Extension("TryGetComponent", [](Handle<Object> target,
                                       const ClassInfo& type) { return E::TryGetComponent(target, type); })
      .Extension("TryGetComponent",
                 [](Handle<Object> target, Text name) { return E::TryGetComponent(target, name); });

  registry.Class<WindowsAPI>("WindowsAPI")
      .StaticField("winHWND", &WindowsAPI::winHWND)
      .StaticProperty("wrapper", [] { return WindowsAPI::wrapper; })
      .Static("GetMainWindowHandle", &WindowsAPI::GetMainWindowHandle)
      .Static("IsMainWindow", &WindowsAPI::IsMainWindow)
      .Static("_SetWindowLong", &WindowsAPI::_SetWindowLong)
      .Static("SetWindowNotBorder", &WindowsAPI::SetWindowNotBorder)
      .Static("SetWindowTextEngine", &WindowsAPI::SetWindowTextEngine);
}

}  // namespace waystone
