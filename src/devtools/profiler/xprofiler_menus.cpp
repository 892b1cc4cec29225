/*
 * Fills a row of tabs from pairs of label and view name, and switches a viewport to the view of
 * the selected tab. OnStart gives the list its length, the list has OnMenuRenderer bind each item,
 * and selecting a button leads through OnTabClick to the viewport. The derived menus differ only
 * in their list child and their pairs.
 */
#include "devtools/profiler/xprofiler_menus.h"

#include "core/extensions/engine_extension.h"
#include "engine/canvas/text/text_graphic.h"
#include "ui/controls/buttons/xbutton.h"

namespace waystone {

void XProfilerTabMenu::OnStart() {
  m_ListView = EngineExtension::FindComponent<XListView>(transform(), m_ListChild);
  m_Viewport = EngineExtension::FindComponent<XViewport>(transform(), "Viewport");
  if (!m_ListView) return;
  m_ListView->onUpdateRenderer.Add({this, &XProfilerTabMenu::OnMenuRenderer});
  // Set last, since binding the first tab selects it, and OnTabClick does nothing while the
  // viewport is not yet found.
  m_ListView->set_dataCount(static_cast<int>(m_MenuList.size()));
}

void XProfilerTabMenu::OnMenuRenderer(XListView::Item item) {
  if (!item) return;
  const int index = item->index();
  if (index < 0 || index >= std::ssize(m_MenuList)) return;
  Transform& tab = *item->transform();
  if (const auto text = EngineExtension::FindComponent<TextGraphic>(tab, "Text"))
    text->set_text(m_MenuList[index].front());
  const auto button = item->sceneObject()->GetComponent<XButton>();
  if (!button) return;
  // A rebound item would otherwise keep the listener of its earlier binding.
  button->onSelect.Clear();
  // Holds the item, so OnTabClick reads the index at the time of the click.
  button->onSelect.Add({this, [this, item] { OnTabClick(item); }});
  if (index == 0) button->set_isSelected(true);
}

void XProfilerTabMenu::OnTabClick(XListView::Item item) {
  const int index = item->index();
  if (index < 0 || index >= std::ssize(m_MenuList)) return;
  const Entry& entry = m_MenuList[index];
  // An entry without a view name leaves the viewport as it is.
  if (entry.size() == 2 && m_Viewport) m_Viewport->set_activeView(entry[1]);
}

// The order here is the order of the tabs, so "DeviceInfo" opens first. The child name is held as
// a string_view and must outlive the menu, as a literal does.
XProfilerMainView::XProfilerMainView()
    : XProfilerTabMenu("ListView", {{"设备信息", "DeviceInfo"},
                                    {"功能视图", "ModuleAllView"},
                                    {"日志", "LoggerPage"},
                                    {"网络", "NetworkPage"},
                                    {"资源", "AssetPage"},
                                    {"对象池", "ObjectPoolPage"},
                                    {"LUA", "LuaPage"},
                                    {"调试", "DebugPage"}}) {}

XProfilerAssetPage::XProfilerAssetPage()
    : XProfilerTabMenu("Tabs", {{"AssetCache", "AssetCachePage"}, {"AssetBundle", "AssetBundlePage"}}) {}

XProfilerObjectPoolPage::XProfilerObjectPoolPage()
    : XProfilerTabMenu("Tabs", {{"HostPool", "ObjectPoolHostPage"}, {"GOP", "ObjectPoolGOPPage"}}) {}

XProfilerLuaPage::XProfilerLuaPage() : XProfilerTabMenu("Tabs", {{"Memory", "LuaMemoryPage"}}) {}

}  // namespace waystone
