/*
 * Registers the viewport and panel classes with the reflection registry, tying a string to a
 * member, an accessor or a method. The strings are what the outside sees, so a C++ member can be
 * renamed freely while its string stays. Plain fields are reached directly, but a property runs
 * the accessor behind it: writing activeView can start a load.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/viewport/xview_panels.h"
#include "ui/framework/viewport/xviewport.h"

namespace waystone {

BINDINGS(Viewports) {
  using Info = XViewport::ViewportInfo;
  using Panel = XViewPanels::PanelInfo;

  registry.Enum<XViewport::LoadType>("XGUI.XViewport.LoadType")
      .Value("AssetManagement", XViewport::LoadType::AssetManagement)
      .Value("Resources", XViewport::LoadType::Resources);
  registry.Enum<XViewport::ActiveType>("XGUI.XViewport.ActiveType")
      .Value("Active", XViewport::ActiveType::Active)
      .Value("Layer", XViewport::ActiveType::Layer);
  // Five members appear twice, under an m_ name marked Stored and Private and under a plain name.
  // Both reach the same value, so a change of type or meaning affects both.
  registry.Class<XViewport, Component>("XGUI.XViewport")
      .Field("m_LoadType", &XViewport::m_LoadType, Stored | Private)
      .Field("m_FadeTween", &XViewport::m_FadeTween, Stored | Private)
      .Field("m_WaitComplete", &XViewport::m_WaitComplete, Stored | Private)
      .Field("m_TweenTime", &XViewport::m_TweenTime, Stored | Private)
      .Field("m_ActiveType", &XViewport::m_ActiveType, Stored | Private)
      .Field("m_PreloadViewName", &XViewport::m_PreloadViewName, Stored | Private)
      .Field("fadeTween", &XViewport::m_FadeTween)
      .Field("waitComplete", &XViewport::m_WaitComplete)
      .Field("TweenTime", &XViewport::m_TweenTime)
      .Field("activeType", &XViewport::m_ActiveType)
      .Field("preloadViewName", &XViewport::m_PreloadViewName)
      .Property("onChange",
                [](XViewport& viewport) -> XViewport::ViewportChangeEvent& { return viewport.onChange; })
      .Property("loading", &XViewport::loading)
      .Property("lastView", &XViewport::lastView)
      .Property("activeView", &XViewport::activeView, &XViewport::set_activeView)
      .Method("GetViewInfo", &XViewport::GetViewInfo)
      .Method("lastTemplateFade", &XViewport::lastTemplateFade);
  // The instance has a getter and no setter, so it can be read here but not replaced.
  registry.Class<Info>("XGUI.XViewport.ViewportInfo")
      .Field("m_AssetName", &Info::m_AssetName)
      .Property("SceneObject", &Info::sceneObject);

  // No field of the panels is marked Stored, as the set is filled at run time through AddPanel.
  registry.Class<XViewPanels, Component>("XGUI.XViewPanels")
      .Field("onPanelInit", &XViewPanels::onPanelInit)
      .Method("AddPanel", &XViewPanels::AddPanel)
      .Method("EnabledDisablePanel", &XViewPanels::EnabledDisablePanel)
      .Method("Clear", &XViewPanels::Clear);
  registry.Class<Panel>("XGUI.XViewPanels.PanelInfo")
      .Field("panelName", &Panel::m_PanelName)
      .Field("assetName", &Panel::m_AssetName)
      .Field("sceneObject", &Panel::m_SceneObject)
      .Field("parentTransform", &Panel::m_ParentTransform);
}

}  // namespace waystone
