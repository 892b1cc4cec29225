/*
 * Registers the profiler's components and two plain row types under the names by which reflection
 * knows them. Each name is a string apart from the C++ member it is bound to, so renaming a member
 * leaves the reflected name as it was, and changing a string breaks whoever looks it up. The two
 * shared bases, XProfilerTabMenu and XProfilerListPage, come ahead of the classes that name them
 * as base.
 */
#include "devtools/profiler/scene_camera_profiler.h"
#include "devtools/profiler/xprofiler.h"
#include "devtools/profiler/xprofiler_asset_pages.h"
#include "devtools/profiler/xprofiler_debug_page.h"
#include "devtools/profiler/xprofiler_device.h"
#include "devtools/profiler/xprofiler_logger_page.h"
#include "devtools/profiler/xprofiler_menus.h"
#include "devtools/profiler/xprofiler_network_page.h"
#include "devtools/profiler/xprofiler_pool_pages.h"
#include "devtools/profiler/xprofiler_script_pages.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text_graphic.h"
#include "engine/reflect/describe.h"

namespace waystone {

// The members of a shared base are registered once, on the base, and the derived entries list only
// what they add. A new page should name the right base rather than repeat them.
BINDINGS(Profiler) {
  // XProfiler::resolution() returns a reference to a stored vector, hence the two lambdas: the
  // getter hands out a copy and the setter assigns through the reference. Setting it changes the
  // stored value and does not itself resize the screen. Show is a toggle, so two calls in a row
  // cancel out. Writing m_IsShow directly leaves the panel as it is and only changes which way the
  // next Show goes.
  registry.Class<XProfiler, Component>("XProfiler")
      .Static("ActivedProfiler", &XProfiler::ActivedProfiler)
      .StaticProperty(
          "resolution", [] { return XProfiler::resolution(); },
          [](Vector2 value) { XProfiler::resolution() = value; })
      .Method("EnabledProfiler", &XProfiler::EnabledProfiler)
      .Method("Show", &XProfiler::Show)
      .Method("ShowDownloadDetails", &XProfiler::ShowDownloadDetails)
      .Method("ShowView", &XProfiler::ShowView)
      .Field("m_IsEnabled", &XProfiler::m_IsEnabled)
      .Field("m_UISceneObject", &XProfiler::m_UISceneObject)
      .Field("m_DownloadDetailsGO", &XProfiler::m_DownloadDetailsGO)
      .Field("m_TouchSceneObject", &XProfiler::m_TouchSceneObject)
      .Field("m_IsShow", &XProfiler::m_IsShow)
      .Field("m_ClickTouchCount", &XProfiler::m_ClickTouchCount)
      .Field("m_ShowViewCount", &XProfiler::m_ShowViewCount, Stored);

  // triggerTime is read once per press, when the routine begins its wait, so a change made during
  // a hold counts from the next press. onLongFrameTrigger receives the time at which the press
  // began, not how long it has lasted.
  registry.Class<XProfilerLongClick, Component>("XProfilerLongClick")
      .Field("triggerTime", &XProfilerLongClick::triggerTime, Stored)
      .Field("onLongFrameTrigger", &XProfilerLongClick::onLongFrameTrigger);

  // Base of the four tabbed classes below. The menu list, the viewport and both handlers are
  // registered here for all of them.
  registry.Class<XProfilerTabMenu, Component>("XProfilerTabMenu")
      .Field("m_MenuList", &XProfilerTabMenu::m_MenuList)
      .Field("m_Viewport", &XProfilerTabMenu::m_Viewport)
      .Method("OnMenuRenderer", &XProfilerTabMenu::OnMenuRenderer)
      .Method("OnTabClick", &XProfilerTabMenu::OnTabClick);
  // The reflected name m_ListViewMenu is bound to the member m_ListView. The two differ, so a
  // search for one does not find the other.
  registry.Class<XProfilerMainView, XProfilerTabMenu>("XProfilerMainView")
      .Field("m_Transform", &XProfilerMainView::m_Transform)
      .Field("m_ListViewMenu", &XProfilerMainView::m_ListView);
  // m_ListView belongs to this class and not to the tab base, which is why the pages below
  // register their own.
  registry.Class<XProfilerAssetPage, XProfilerTabMenu>("XProfilerAssetPage")
      .Field("m_ListView", &XProfilerAssetPage::m_ListView);
  registry.Class<XProfilerObjectPoolPage, XProfilerTabMenu>("XProfilerObjectPoolPage")
      .Field("m_ListView", &XProfilerObjectPoolPage::m_ListView);
  registry.Class<XProfilerLuaPage, XProfilerTabMenu>("XProfilerLuaPage")
      .Field("m_ListView", &XProfilerLuaPage::m_ListView);

  using Logger = XProfilerLoggerPage;
  using LoggerInfo = XProfilerLoggerPage::LoggerInfo;
  // The record lists, the filter index and the switches are static: they are shared by all pages
  // and exist without one. The two queue properties have a getter only, and each read builds a new
  // vector ordered from the front of the queue. Editing that vector does not change the log, and
  // reading it repeatedly costs a full copy each time.
  registry.Class<XProfilerLoggerPage, Component>("XProfilerLoggerPage")
      .StaticField("m_MaxLogNum", &XProfilerLoggerPage::m_MaxLogNum)
      // Copies: the store itself is a queue.
      .StaticProperty("s_RecordLogs", [] { return Logger::s_RecordLogs.ToVector(); })
      .StaticProperty("s_ShowRecordLogs", [] { return Logger::s_ShowRecordLogs.ToVector(); })
      .StaticField("s_IsChange", &XProfilerLoggerPage::s_IsChange)
      .StaticField("s_IsEnableLogger", &XProfilerLoggerPage::s_IsEnableLogger)
      .StaticField("m_FilterIndex", &XProfilerLoggerPage::m_FilterIndex)
      .Static("EnableLogger", &XProfilerLoggerPage::EnableLogger)
      .Static("DisabledLogger", &XProfilerLoggerPage::DisabledLogger)
      .Static("OnlogMessageReceived", &XProfilerLoggerPage::OnlogMessageReceived)
      .Static("isCanShow", &XProfilerLoggerPage::isCanShow)
      .Static("FilterLog", &XProfilerLoggerPage::FilterLog)
      .Field("m_LogList", &XProfilerLoggerPage::m_LogList)
      .Field("m_DetailsText", &XProfilerLoggerPage::m_DetailsText)
      .Field("m_XScroll", &XProfilerLoggerPage::m_XScroll)
      .Method("OnUpdateRenderer", &XProfilerLoggerPage::OnUpdateRenderer)
      .Method("OnSelected", &XProfilerLoggerPage::OnSelected)
      .Method("OnClickFilter", &XProfilerLoggerPage::OnClickFilter)
      .Method("ScrollTop", &XProfilerLoggerPage::ScrollTop)
      .Method("ScrollBottom", &XProfilerLoggerPage::ScrollBottom)
      .Method("ClearList", &XProfilerLoggerPage::ClearList)
      .Method("Refresh", &XProfilerLoggerPage::Refresh);
  // A plain value type without a Component base. The dotted name mirrors its nesting in the page
  // class.
  registry.Class<LoggerInfo>("XProfilerLoggerPage.LoggerInfo")
      .Field("p_Message", &LoggerInfo::p_Message)
      .Field("p_StackTrace", &LoggerInfo::p_StackTrace)
      .Field("p_LogType", &LoggerInfo::p_LogType);

  registry.Class<XProfilerDevice, Component>("XProfilerDevice")
      .Field("m_Text", &XProfilerDevice::m_Text)
      .Field("m_TextValue", &XProfilerDevice::m_TextValue)
      .Method("Refresh", &XProfilerDevice::Refresh);
  // Each slider here has a text beside it, for the managed and the Lua figures, while the total
  // and the Lua peak have no slider.
  registry.Class<XProfilerState, Component>("XProfilerState")
      .Field("m_ManagedSlider", &XProfilerState::m_ManagedSlider)
      .Field("m_ManagedText", &XProfilerState::m_ManagedText)
      .Field("m_LuaSlider", &XProfilerState::m_LuaSlider)
      .Field("m_LuaText", &XProfilerState::m_LuaText)
      .Field("m_TotalText", &XProfilerState::m_TotalText)
      .Field("m_LuaPeak", &XProfilerState::m_LuaPeak)
      .Method("Refresh", &XProfilerState::Refresh);

  // Base of the five list pages below. Refresh is registered here alone, so it is reached through
  // this entry for each of them.
  registry.Class<XProfilerListPage, Component>("XProfilerListPage")
      .Method("Refresh", &XProfilerListPage::Refresh);
  // Each of the two lists has its own sort index, so the order of one can change without the
  // other.
  registry.Class<XProfilerNetworkPage, XProfilerListPage>("XProfilerNetworkPage")
      .Field("m_EnableNetworkProfiler", &XProfilerNetworkPage::m_EnableNetworkProfiler)
      .Field("m_InvokeList", &XProfilerNetworkPage::m_InvokeList)
      .Field("m_CallList", &XProfilerNetworkPage::m_CallList)
      .Field("m_TotalText", &XProfilerNetworkPage::m_TotalText)
      .Field("m_InvokeSortIdx", &XProfilerNetworkPage::m_InvokeSortIdx)
      .Field("m_CallSortIdx", &XProfilerNetworkPage::m_CallSortIdx)
      .Method("OnEnableProfiler", &XProfilerNetworkPage::OnEnableProfiler);
  // Paired like the network page: one sort index for the raw objects and one for the instances.
  registry.Class<XProfilerAssetCachePage, XProfilerListPage>("XProfilerAssetCachePage")
      .Field("m_RawObjectList", &XProfilerAssetCachePage::m_RawObjectList)
      .Field("m_InstanceObjectList", &XProfilerAssetCachePage::m_InstanceObjectList)
      .Field("m_RawObjectSortIdx", &XProfilerAssetCachePage::m_RawObjectSortIdx)
      .Field("m_InstanceObjectSortIdx", &XProfilerAssetCachePage::m_InstanceObjectSortIdx);
  registry.Class<XProfilerAssetBundlePage, XProfilerListPage>("XProfilerAssetBundlePage")
      .Field("m_AssetBundleList", &XProfilerAssetBundlePage::m_AssetBundleList)
      .Field("m_AssetBundleSortIdx", &XProfilerAssetBundlePage::m_AssetBundleSortIdx);
  // Only the list of pools has a sort index here, and the list of pooled objects has none.
  registry.Class<XProfilerObjectPoolHostPage, XProfilerListPage>("XProfilerObjectPoolHostPage")
      .Field("m_ObjectListDatas", &XProfilerObjectPoolHostPage::m_ObjectListDatas)
      .Field("m_AllObjectPoolList", &XProfilerObjectPoolHostPage::m_AllObjectPoolList)
      .Field("m_PoolObjectList", &XProfilerObjectPoolHostPage::m_PoolObjectList)
      .Field("m_AllObjectPoolSortIdx", &XProfilerObjectPoolHostPage::m_AllObjectPoolSortIdx);
  // Shares two field names with the host page above, but they are separate members of separate
  // classes. A change to one entry does not carry over to the other.
  registry.Class<XProfilerObjectPoolGOPPage, XProfilerListPage>("XProfilerObjectPoolGOPPage")
      .Field("m_AllObjectPoolList", &XProfilerObjectPoolGOPPage::m_AllObjectPoolList)
      .Field("m_PoolObjectTypeList", &XProfilerObjectPoolGOPPage::m_PoolObjectTypeList)
      .Field("m_AllObjectPoolSortIdx", &XProfilerObjectPoolGOPPage::m_AllObjectPoolSortIdx);

  // CreateRuntimeHierarchyRoot is static and needs no page. Outward is given entry by entry, here
  // to two of the click handlers, so a new handler does not pick it up from its neighbours.
  registry.Class<XProfilerDebugPage, Component>("XProfilerDebugPage")
      .Static("CreateRuntimeHierarchyRoot", &XProfilerDebugPage::CreateRuntimeHierarchyRoot)
      .Field("m_IsStartProfiler", &XProfilerDebugPage::m_IsStartProfiler)
      .Field("m_Res_CurResolution", &XProfilerDebugPage::m_Res_CurResolution)
      .Field("m_InjectText", &XProfilerDebugPage::m_InjectText)
      .Field("m_Res_InputField", &XProfilerDebugPage::m_Res_InputField)
      .Method("OnClickInjectBtn", &XProfilerDebugPage::OnClickInjectBtn, Outward)
      .Method("OnClickProfilerBtn", &XProfilerDebugPage::OnClickProfilerBtn)
      .Method("OnClickAssetCache", &XProfilerDebugPage::OnClickAssetCache, Outward)
      .Method("OnHierarchy", &XProfilerDebugPage::OnHierarchy)
      .Method("OnLuaDebugClick", &XProfilerDebugPage::OnLuaDebugClick)
      .Method("OnTimerProfilerClick", &XProfilerDebugPage::OnTimerProfilerClick)
      .Method("OnEventProfilerClick", &XProfilerDebugPage::OnEventProfilerClick)
      .Method("InitResolution", &XProfilerDebugPage::InitResolution)
      .Method("UpdateResolutionText", &XProfilerDebugPage::UpdateResolutionText);

  // Read again in every frame of the turn, so a new value acts at once, even halfway round. It has
  // to be positive for the angle to reach a full circle.
  registry.Class<SceneCameraProfiler, Component>("SceneCameraProfiler")
      .Field("rotationSpeed", &SceneCameraProfiler::rotationSpeed, Stored);

  // OpenCloseView is static, so a caller needs no instance of the view, while the search and click
  // handlers act on one.
  registry.Class<XProfilerModuleAllView, Component>("XProfilerModuleAllView")
      .Static("OpenCloseView", &XProfilerModuleAllView::OpenCloseView)
      .Field("m_ListView", &XProfilerModuleAllView::m_ListView)
      .Field("m_AllView", &XProfilerModuleAllView::m_AllView)
      .Field("m_SearchResult", &XProfilerModuleAllView::m_SearchResult)
      .Field("m_NumText", &XProfilerModuleAllView::m_NumText)
      .Field("m_SearchText", &XProfilerModuleAllView::m_SearchText)
      .Method("OnSearchChange", &XProfilerModuleAllView::OnSearchChange)
      .Method("OnClickView", &XProfilerModuleAllView::OnClickView);
  using Row = XProfilerLuaMemoryPage::Row;
  // Row is nested in the page and gets its own entry below, because registering the page does not
  // describe the fields of its rows.
  registry.Class<XProfilerLuaMemoryPage, Component>("XProfilerLuaMemoryPage")
      .Field("m_List", &XProfilerLuaMemoryPage::m_List)
      .Field("m_ListDatas", &XProfilerLuaMemoryPage::m_ListDatas)
      .Field("m_SortIdx", &XProfilerLuaMemoryPage::m_SortIdx)
      .Method("Refresh", &XProfilerLuaMemoryPage::Refresh)
      .Method("UpdateSort", &XProfilerLuaMemoryPage::UpdateSort);
  // These names carry no prefix and match the members exactly, used_in included.
  registry.Class<Row>("XProfilerLuaMemoryPage.Row")
      .Field("name", &Row::name)
      .Field("size", &Row::size)
      .Field("type", &Row::type)
      .Field("pointer", &Row::pointer)
      .Field("used_in", &Row::used_in);
}

}  // namespace waystone
