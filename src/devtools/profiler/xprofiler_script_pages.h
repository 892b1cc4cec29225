#pragma once

#include <string>
#include <vector>

#include "engine/script/lua_value.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

class InputField;
class TextGraphic;

/// The view list page: every screen that the scripts' interface context knows, searchable, each
/// opened or closed by a tap through the scripts' interface manager. The names are read once.
class XProfilerModuleAllView final : public Component {
 public:
  static constexpr std::string_view c_ContextChunk = "return require( 'game.framework.Context' )";
  using GetView = Callback<LuaValue(const std::string&)>;
  using CloseView = Callback<void(const std::string&)>;
  using OpenView = Callback<void(const std::string&)>;

  /// Closes the screen when the scripts say it is open, and opens it otherwise.
  static void OpenCloseView(const std::string& viewName);

  void OnSearchChange(const std::string& text);
  void OnUpdateItem(XListView::Item item);
  void OnClickView(const std::string& viewName) { OpenCloseView(viewName); }

  Handle<XListView> m_ListView;
  std::vector<std::string> m_AllView;
  std::vector<std::string> m_SearchResult;
  Handle<TextGraphic> m_NumText;
  Handle<InputField> m_SearchText;

 private:
  void OnStart() override;
  void ReadViewNames();
};

/// The Lua memory page: a snapshot of the Lua state's memory from the scripts' tools, as a table of
/// five columns sorted by the chosen head. A new snapshot is taken at start and whenever the page is
/// enabled again.
class XProfilerLuaMemoryPage final : public Component {
 public:
  static constexpr std::string_view c_SnapshotChunk = "return perf.snapshot()";
  /// Longer "used_in" texts show only their first c_UsedInCut characters.
  static constexpr int c_UsedInLimit = 1000;
  static constexpr int c_UsedInCut = 100;

  struct Row {
    std::string name;
    int64_t size = 0;
    int64_t type = 0;
    std::string pointer;
    std::string used_in;
  };

  inline static const std::array<std::string, 4> TYPE_NAME{"GLOBAL", "REGISTRY", "UPVALUE", "LOCAL"};

  /// The "used_in" text as the page shows it.
  static std::string UsedInText(const std::string& usedIn);
  static std::string TypeText(int64_t type);

  void Refresh();
  void InitHeadButtons();
  void OnRenderer(XListView::Item item);
  void UpdateSort();
  bool OnSort(const Row& x, const Row& y) const;

  Handle<XListView> m_List;
  std::vector<Row> m_ListDatas;
  int m_SortIdx = 0;

 private:
  void OnStart() override;
  void OnEnable() override;
  bool m_Started = false;
};

}  // namespace waystone
