/*
 * Fills two profiler pages from the running Lua state: a searchable list of views that a click
 * opens or closes, and a table of memory rows. Both follow the same path: OnStart finds the list
 * and hooks its renderer callback, a Lua chunk returns a table, its entries are copied into C++
 * vectors, and the list asks for rows by index. Those vectors back the rows on show, so code that
 * changes one also has to update or refresh the list. Without a Lua state nothing is read.
 */
#include "devtools/profiler/xprofiler_script_pages.h"

#include <algorithm>

#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "core/lua/lua_loader.h"
#include "devtools/profiler/xprofiler_list_page.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

namespace {

// Null when there is no Lua environment, so callers test the result before they touch a script.
LuaState* LuaHost() { return LuaEnvironment::Instance() ? LuaEnvironment::LuaEnv() : nullptr; }

void SetChildText(Transform& root, std::string_view path, std::string text) {
  if (const auto found = EngineExtension::FindComponent<TextGraphic>(root, path))
    found->set_text(std::move(text));
}

}  // namespace

void XProfilerModuleAllView::OnStart() {
  m_AllView.reserve(50);
  m_ListView = EngineExtension::FindComponent<XListView>(transform(), "ListView");
  // Hooked before ReadViewNames sets the row count, so that rows requested from then on find their
  // handler.
  if (m_ListView) m_ListView->onUpdateRenderer.Add({this, &XProfilerModuleAllView::OnUpdateItem});
  m_NumText = EngineExtension::FindComponent<TextGraphic>(transform(), "Count_Text");
  m_SearchText = EngineExtension::FindComponent<InputField>(transform(), "InputField");
  if (m_SearchText) m_SearchText->onValueChanged.Add({this, &XProfilerModuleAllView::OnSearchChange});
  ReadViewNames();
  if (m_NumText) m_NumText->set_text(Format("Views Count：{0}", m_AllView.size()));
}

void XProfilerModuleAllView::ReadViewNames() {
  LuaState* lua = LuaHost();
  if (!lua) return;
  try {
    const std::vector<LuaValue> results = lua->DoString(c_ContextChunk, "chunk");
    // No result, or one that is not a table, ends as a default LuaValue, so the single test below
    // covers each way the table can be missing.
    const LuaValue context = results.empty() ? LuaValue() : results.front();
    const LuaValue views = context.isTable() ? context.Get<LuaValue>("__allView") : LuaValue();
    if (!views.isTable())
      return XLogger::ERROR("XProfilerModuleAllView: the interface context has no __allView table");
    for (const auto& [key, value] : views.entries()) {
      if (key.isString()) m_AllView.push_back(key.As<std::string>());
    }
  } catch (const ScriptError& error) {
    return XLogger::ERROR(error.what());
  }
  std::ranges::sort(m_AllView, [](const std::string& a, const std::string& b) {
    return DescendingText::Key(a) < DescendingText::Key(b);
  });
  m_SearchResult = m_AllView;
  if (m_ListView) m_ListView->set_dataCount(static_cast<int>(m_SearchResult.size()));
}

void XProfilerModuleAllView::OnSearchChange(const std::string& text) {
  m_SearchResult.clear();
  if (text.empty()) {
    m_SearchResult = m_AllView;
  } else {
    const std::string wanted = ToLower(text);
    std::ranges::copy_if(m_AllView, std::back_inserter(m_SearchResult),
                         [&](const std::string& name) { return Contains(ToLower(name), wanted); });
  }
  if (!m_ListView) return;
  m_ListView->set_dataCount(static_cast<int>(m_SearchResult.size()));
  // The count cannot tell that the names changed: two searches may both find three views, and the
  // rows must still be redrawn.
  m_ListView->ForceRefresh();
}

void XProfilerModuleAllView::OnUpdateItem(XListView::Item item) {
  if (item->index() < 0 || item->index() >= std::ssize(m_SearchResult)) return;
  // A copy, because the click handler outlives this call while each search rebuilds
  // m_SearchResult.
  const std::string name = m_SearchResult[item->index()];
  SetChildText(*item->transform(), "Text", name);
  const auto button = item->sceneObject()->GetComponent<Button>();
  if (!button) return;
  // The same item can be rendered again for another name. Without the clearing its older handlers
  // would stay, and one click would open or close several views.
  button->onClick.Clear();
  button->onClick.Add({this, [name] { OpenCloseView(name); }});
}

void XProfilerModuleAllView::OpenCloseView(const std::string& viewName) {
  LuaState* lua = LuaHost();
  if (!lua) return;
  const LuaValue globals = lua->globals();
  const auto getView = globals.Get<LuaValue>("GUIManager.getView");
  const auto closeView = globals.Get<LuaValue>("GUIManager.closeView");
  const auto openView = globals.Get<LuaValue>("GUIManager.openView");
  if (!getView.isFunction() || !closeView.isFunction() || !openView.isFunction()) return;
  const LuaValue view = getView.Call<LuaValue>(viewName);
  // A view that is no table, or whose is_open is no boolean, counts as closed and is opened.
  const LuaValue isOpen = view.isTable() ? view.Get<LuaValue>("is_open") : LuaValue();
  const bool open = isOpen.isBoolean() && isOpen.As<bool>();
  (open ? closeView : openView).Call<void>(viewName);
}

std::string XProfilerLuaMemoryPage::UsedInText(const std::string& usedIn) {
  // The script path is taken out first, so the limit applies to what is left: 1000 UTF-16 units
  // are shown whole, 1001 shrink to the first 100.
  const std::string text = LuaLoader::LuaPath.empty() ? usedIn : Replace(usedIn, LuaLoader::LuaPath, "");
  if (Utf16Length(text) <= c_UsedInLimit) return text;
  return Utf16Substring(text, 0, c_UsedInCut);
}

std::string XProfilerLuaMemoryPage::TypeText(int64_t type) {
  // Types count from 1: 1 gives "GLOBAL", 4 gives "LOCAL", and 0 or 5 gives an empty text instead
  // of reading outside the array.
  return type >= 1 && type <= std::ssize(TYPE_NAME) ? TYPE_NAME[type - 1] : std::string();
}

void XProfilerLuaMemoryPage::OnStart() {
  m_List = EngineExtension::FindComponent<XListView>(transform(), "Horizontal Layout/ListView");
  if (m_List) m_List->onUpdateRenderer.Add({this, &XProfilerLuaMemoryPage::OnRenderer});
  InitHeadButtons();
  m_Started = true;
  Refresh();
}

void XProfilerLuaMemoryPage::OnEnable() {
  // An enable before OnStart has run is ignored: m_List is not found yet, and OnStart takes the
  // first snapshot itself.
  if (m_Started) Refresh();
}

void XProfilerLuaMemoryPage::InitHeadButtons() {
  // Heads are named from 1 but sort indexes count from 0, so Button_2 sets m_SortIdx to 1, which
  // sorts by size.
  for (int i = 0; i < 5; ++i) {
    const auto toggle = EngineExtension::FindComponent<Toggle>(
        transform(), Format("Horizontal Layout/ListView/Head/Button_{0}", i + 1));
    if (!toggle) continue;
    toggle->onValueChanged.Add({this, [this, i](bool isOn) {
                                  if (!isOn) return;
                                  m_SortIdx = i;
                                  UpdateSort();
                                }});
  }
}

void XProfilerLuaMemoryPage::Refresh() {
  LuaState* lua = LuaHost();
  if (!lua) return;
  // Collected apart from m_ListDatas, so that a script error halfway leaves the earlier rows as
  // they were.
  std::vector<std::pair<int64_t, Row>> rows;
  try {
    const std::vector<LuaValue> results = lua->DoString(c_SnapshotChunk, "chunk");
    if (results.empty() || !results.front().isTable())
      return XLogger::ERROR("XProfilerLuaMemoryPage: perf.snapshot() returned no table");
    for (const auto& [key, value] : results.front().entries()) {
      if (!key.isNumber() || !value.isTable()) continue;
      rows.emplace_back(key.As<int64_t>(), Row{value.Get<std::string>("name"), value.Get<int64_t>("size"),
                                               value.Get<int64_t>("type"), value.Get<std::string>("pointer"),
                                               value.Get<std::string>("used_in")});
    }
  } catch (const ScriptError& error) {
    return XLogger::ERROR(error.what());
  }
  // Lua promises no order when a table is walked, so the numeric keys restore the snapshot's own.
  std::ranges::sort(rows, {}, &std::pair<int64_t, Row>::first);
  m_ListDatas.clear();
  for (auto& [key, row] : rows) m_ListDatas.push_back(std::move(row));
  if (!m_List) return;
  m_List->set_dataCount(static_cast<int>(m_ListDatas.size()));
  m_List->ForceRefresh();
}

void XProfilerLuaMemoryPage::UpdateSort() {
  std::ranges::sort(m_ListDatas, [this](const Row& x, const Row& y) { return OnSort(x, y); });
  if (m_List) m_List->ForceRefresh();
}

bool XProfilerLuaMemoryPage::OnSort(const Row& x, const Row& y) const {
  // Size and type run from large to small. The comparison has to stay strict: with >= equal rows
  // would each come before the other, which std::sort does not allow.
  switch (m_SortIdx) {
    case 1:
      return x.size > y.size;
    case 2:
      return x.type > y.type;
    default:
      return DescendingText()(DescendingText::Key(x.name), DescendingText::Key(y.name));
  }
}

void XProfilerLuaMemoryPage::OnRenderer(XListView::Item item) {
  if (item->index() < 0 || item->index() >= std::ssize(m_ListDatas)) return;
  const Row& row = m_ListDatas[item->index()];
  Transform& root = *item->transform();
  SetChildText(root, "Horizontal Layout/Text_1", row.name);
  SetChildText(root, "Horizontal Layout/Text_2", std::to_string(row.size));
  SetChildText(root, "Horizontal Layout/Text_3", TypeText(row.type));
  SetChildText(root, "Horizontal Layout/Text_4", row.pointer);
  SetChildText(root, "Horizontal Layout/Text_5", UsedInText(row.used_in));
}

}  // namespace waystone
