#pragma once

#include <map>
#include <set>

#include "engine/base/json.h"
#include "ui/framework/lists/item_pool.h"
#include "ui/framework/trees/tree_item.h"
#include "ui/framework/views/xview.h"

namespace waystone {

class XScrollRect;

/// A collapsible menu of several levels, from one JSON text: a button a node, stacked top to bottom or
/// left to right, from a template chosen by the node's depth. Only nodes whose parents are expanded take
/// part in the layout, and only those in view have an item; items are pooled by depth.
///
/// Every request only marks work: the next updates read, display and lay out, in that order, and a
/// selection or scroll that was asked for waits for an update without such work. Callbacks are called
/// directly and may ask for more; a node that leaves the tree is dropped without one.
class XListTreeView : public XView {
 public:
  enum class Layout { Horizontal, Vertical };
  using Item = std::shared_ptr<TreeItem>;

  static constexpr std::string_view topKey = "topTree";
  /// Deeper texts are refused.
  static constexpr int c_MaxDepth = 64;

  /// The same text again refreshes the items shown; another is read in the next update.
  void SetData(std::optional<std::string> listJson);
  /// Selects a node and, first, its ancestors.
  void SetSeleIndex(std::string_view key);
  void CancelSelected();
  /// The items of that depth ignore selection clicks until `CancelSelected`.
  void LayerNotClick(int layer, bool sele);
  Item GetTreeItem(std::string_view key) const;
  void OnScrollToItem(std::string_view key);
  void ScrollToTop(float smothTime);
  void ScrollToBottom(float smothTime);
  void ForceCountLayer() { validDraw = true; }
  void ClearItems() {}

  void OnStart() override;
  void ClearEvent() override;
  void OnDestroy() override;

  std::vector<ListTreeObj> templates;
  Handle<XScrollRect> m_scrollRect;
  Handle<RectTransform> m_viewPort;
  Handle<RectTransform> m_content;
  bool m_needEffect = false;
  Layout layout = Layout::Vertical;
  float m_top = 0, m_botton = 0, m_right = 0, m_left = 0;
  bool m_autoSelectFirst = false;
  bool m_scrollToSelect = false;
  bool m_forceScroll = false;
  bool m_AutoScrollCenter = true;

  Callback<void(int)> onItemClick;
  Callback<void(int, bool)> onItemSelected;
  Callback<void()> onItemPlayTween;
  Callback<void(std::string)> onShowItem;
  Callback<void(int)> onCircleItem;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  template <class>
  friend struct Bindings;

  // Reading a tree.
  void ReadTree();
  static void ReadNode(const Json& json, TreeItemInfo& record, int depth);
  void AnalysisTree(const std::shared_ptr<TreeItemInfo>& record, int index, const std::string& key, int layer,
                    const std::shared_ptr<TreeItemInfo>& parent, const Item& parentItem);
  Item GetPoolItem(int layer, bool isRoot);
  static void OnRefreshSelectedIndex(TreeItem& item);
  void OnRefreshLayerSelected();
  void DropVanished();
  void PushItem(const Item& item);
  ListTreeObj* TemplateOf(int layer);

  // Showing and placing.
  void CountAbsoluteCoordinates();
  void OnVisualization();
  void OnVisualizationItem(const Item& item);
  bool inViewRect(const TreeItem& item) const;
  void Refresh(const Item& item);
  void TakeBack(const Item& item);
  Handle<SceneObject> PopInstance(int layer);
  void PushInstance(Handle<SceneObject> object, int layer);
  void ComputeViewRect();
  void OnScrollValueChanged(Vector2 value);

  // Selecting.
  void OnItemClick(Item item);
  void OnSelected(const Item& item, bool bForce, bool callLua);
  void Deselect(const Item& item, bool callLua);
  void OnFreshSonOpen(const TreeItem& item, bool bOpen, bool openGrandson);
  void OnFreshFatherOpen(const TreeItem& item);
  Item ChildOf(const TreeItem& parent, int index) const;
  void CallSelectedFun(const TreeItem& item, bool selected) const;
  void CancelAll();
  void OutSideOperation();
  void ScrollToRequested();

  std::string m_treeJson;
  std::shared_ptr<TreeItemInfo> m_treeData;
  std::map<std::string, Item, std::less<>> m_totalItem;
  std::set<std::string, std::less<>> m_totalKeys;
  std::vector<std::string> m_countKeys;
  int m_count = 0;
  std::map<int, std::string> m_layerSelectMap;
  std::map<int, bool> layerNotClickMap;
  RecyclePool<int, Handle<SceneObject>> loops;
  std::vector<Item> loops2;
  std::vector<std::string> needRemove;

  bool validDatas = false;
  bool validUpdate = false;
  bool validView = false;
  bool validDraw = false;
  bool vaildCancelSelect = false;
  std::string valid_seleIndex_step1;
  std::string valid_seleIndex_step2;
  std::string vaild_scrollToItem;
  bool vaild_scrollTop = false;
  bool vaild_scrollBotton = false;
  float smoothTime = 0;

  Rect s_viewRect;
  Vector2 total_size;
  float olddelateY = 100;
  int dragYType = 1;
  bool scrollDrag = false;
  Handle<RectTransform> m_Rect;
};

}  // namespace waystone
