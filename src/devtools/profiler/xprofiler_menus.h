#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/framework/lists/xlist_view.h"
#include "ui/framework/viewport/xviewport.h"

namespace waystone {

/// A row of tabs over a page area: each tab shows the page template of its view name in the
/// viewport, and the first tab is selected as soon as it is bound. The tabs' buttons share a group.
class XProfilerTabMenu : public Component {
 public:
  using Entry = std::vector<std::string>;

  void OnMenuRenderer(XListView::Item item);
  void OnTabClick(XListView::Item item);

  /// Label and view name of each tab.
  std::vector<Entry> m_MenuList;
  Handle<XListView> m_ListView;
  Handle<XViewport> m_Viewport;

 protected:
  XProfilerTabMenu(std::string_view listChild, std::vector<Entry> entries)
      : m_MenuList(std::move(entries)), m_ListChild(listChild) {}

  void OnStart() override;

 private:
  std::string_view m_ListChild;
};

/// The panel's main tabs.
class XProfilerMainView final : public XProfilerTabMenu {
 public:
  XProfilerMainView();

  Handle<Transform> m_Transform;

 private:
  void OnWake() override { m_Transform = transform(); }
};

/// The tabs of the asset pages.
class XProfilerAssetPage final : public XProfilerTabMenu {
 public:
  XProfilerAssetPage();
};

/// The tabs of the pool pages.
class XProfilerObjectPoolPage final : public XProfilerTabMenu {
 public:
  XProfilerObjectPoolPage();
};

/// The tabs of the Lua pages.
class XProfilerLuaPage final : public XProfilerTabMenu {
 public:
  XProfilerLuaPage();
};

}  // namespace waystone
