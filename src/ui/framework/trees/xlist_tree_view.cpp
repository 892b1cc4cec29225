/*
 * Turns a JSON text into a tree of records, pairs each record with a run-time item and carries out
 * requested work in later updates. SetData stores the text, ReadTree parses it into fresh records,
 * AnalysisTree gives them keys and items, and DropVanished retires the items whose keys are gone.
 * A key is a node's path of child indexes, so a node at the same path keeps its item, with its
 * expansion, from one text to the next. OnUpdate works through the request flags in a fixed order.
 */
#include "ui/framework/trees/xlist_tree_view.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/canvas/masks/rect_mask.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/lists/scroll_listening.h"
#include "ui/framework/lists/xscroll_rect.h"

namespace waystone {
namespace {

constexpr Vector2 c_TopLeft{0, 1};
constexpr Vector2 c_Center{0.5f, 0.5f};
constexpr Vector2 c_MadeTemplateSize{200, 20};

void Anchor(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
  rect.set_anchorMin(anchorMin);
  rect.set_anchorMax(anchorMax);
  rect.set_pivot(pivot);
}

}  // namespace

void XListTreeView::OnWake() {
  m_Rect = sceneObject().GetOrAddComponent<RectTransform>();
  // The size is read first because moving the anchors can change the rectangle; once they
  // coincide, the size delta is the size itself.
  const Vector2 size = m_Rect->rect().size();
  Anchor(*m_Rect, c_Center, c_Center, c_Center);
  m_Rect->set_sizeDelta(size);
}

// What the screen leaves out is made: a plain button template, a clipping viewport and the content.
void XListTreeView::OnStart() {
  XView::OnStart();
  if (templates.empty()) {
    SceneObject& made = SceneObject::Create("template", &transform());
    auto& rect = made.AddComponent<RectTransform>();
    rect.set_sizeDelta(c_MadeTemplateSize);
    made.AddComponent<XButton>();
    // Inactive, so that the template does not appear as a button of its own.
    made.SetActive(false);
    templates.emplace_back().itemTemplate = made;
  }
  if (!m_viewPort) {
    SceneObject& made = SceneObject::Create("ViewPort", &transform());
    m_viewPort = made.AddComponent<RectTransform>();
    made.AddComponent<RectMask>();
  }
  // Anchors from zero to one with a zero size delta make the viewport fill its parent.
  Anchor(*m_viewPort, Vector2::zero, Vector2::one, c_TopLeft);
  m_viewPort->set_sizeDelta(Vector2::zero);
  if (!m_content) m_content = SceneObject::Create("Content", m_viewPort.Get()).AddComponent<RectTransform>();
  Anchor(*m_content, c_TopLeft, c_TopLeft, c_TopLeft);
  m_content->set_anchoredPosition(Vector2::zero);
  ListenToScroll(m_scrollRect.Get(), *this, {this, &XListTreeView::OnScrollValueChanged});
  // Comes last because it measures the viewport, whose anchors are settled above.
  ComputeViewRect();
}

void XListTreeView::ComputeViewRect() {
  const RectTransform* view = m_viewPort ? m_viewPort.Get() : m_Rect.Get();
  const Vector2 size = view ? view->rect().size() : Vector2::zero;
  // Positions run down from the top left corner, so y is negative: a view of 400 by 300 gives a y
  // range from -300 to 0.
  s_viewRect = Rect(0, -size.y, size.x, size.y);
}

// Only its own listener goes: the scroll rectangle's other listeners are not the screen's callbacks.
void XListTreeView::ClearEvent() {
  XView::ClearEvent();
  StopListeningToScroll(m_scrollRect.Get(), *this);
  onItemClick = nullptr;
  onItemSelected = nullptr;
  onItemPlayTween = nullptr;
  onShowItem = nullptr;
  onCircleItem = nullptr;
}

void XListTreeView::OnDestroy() {
  XView::OnDestroy();
  m_viewPort = nullptr;
  m_scrollRect = nullptr;
  m_content = nullptr;
  templates.clear();
}

void XListTreeView::SetData(std::optional<std::string> listJson) {
  if (!listJson) return;
  if (!m_treeData) m_treeData = std::make_shared<TreeItemInfo>();
  // Compared with the last text given, whether or not it could be read. Of several different texts
  // given before an update, only the last is parsed.
  if (*listJson == m_treeJson) {
    validUpdate = true;
  } else {
    m_treeJson = std::move(*listJson);
    validDatas = true;
  }
  validDraw = true;
}

void XListTreeView::SetSeleIndex(std::string_view key) {
  // An empty key leaves an earlier request standing; another key replaces it.
  if (!key.empty()) valid_seleIndex_step1 = key;
}

void XListTreeView::CancelSelected() {
  vaildCancelSelect = validDraw = true;
  // Also lifts the blocks set by LayerNotClick, and drops selections still waiting so that they do
  // not follow the cancelling.
  layerNotClickMap.clear();
  valid_seleIndex_step1.clear();
  valid_seleIndex_step2.clear();
}

// The first value given for a layer stays: further calls for it change nothing until the map is
// cleared.
void XListTreeView::LayerNotClick(int layer, bool sele) { layerNotClickMap.try_emplace(layer, sele); }

XListTreeView::Item XListTreeView::GetTreeItem(std::string_view key) const {
  const auto found = m_totalItem.find(key);
  // The root can be found too, under `topKey`.
  return found == m_totalItem.end() ? nullptr : found->second;
}

void XListTreeView::OnScrollToItem(std::string_view key) {
  if (!key.empty()) vaild_scrollToItem = key;
}

void XListTreeView::ScrollToTop(float smothTime) {
  vaild_scrollTop = true;
  // Shared with ScrollToBottom, so the later call sets the time for both.
  smoothTime = smothTime;
}

void XListTreeView::ScrollToBottom(float smothTime) {
  vaild_scrollBotton = true;
  smoothTime = smothTime;
}

void XListTreeView::OnUpdate() {
  // Reading comes first, so that cancelling and refreshing work on the items of the new tree.
  if (validDatas) ReadTree();
  if (vaildCancelSelect) CancelAll();
  if (validUpdate) {
    for (const auto& [key, item] : m_totalItem) {
      if (item->isOpen && item->visible) item->needRefresh = true;
    }
    validUpdate = false;
  }
  if (validView || validDraw) {
    OnVisualization();
    validView = false;
  }
  // Selecting and scrolling wait for an update with no layout due. After a new text, one update
  // reads, displays and lays out, and the next can reach OutSideOperation if no layout was
  // requested meanwhile.
  if (!validDraw) return OutSideOperation();
  CountAbsoluteCoordinates();
  if (onItemPlayTween) onItemPlayTween();
  validDraw = false;
}

// A text that cannot be read is logged, once as it stays the same, and the tree before stays.
void XListTreeView::ReadTree() {
  // Cleared before parsing, so that a text that fails is not tried again at every update.
  validDatas = false;
  auto root = std::make_shared<TreeItemInfo>();
  try {
    ReadNode(ParseJson(m_treeJson), *root, 0);
  } catch (const Error& error) {
    XLogger::ERROR(Format("XListTreeView::SetData {0}", error.what()));
    return;
  }
  // The new root takes over only after the whole text has been read, which is why a failure leaves
  // the old tree intact.
  m_treeData = root;
  m_count = 0;
  m_totalKeys.clear();
  m_countKeys.clear();
  AnalysisTree(m_treeData, 0, std::string(topKey), 0, nullptr, nullptr);
  // This and DropVanished both test against m_totalKeys, which AnalysisTree has just filled.
  OnRefreshLayerSelected();
  DropVanished();
}

void XListTreeView::ReadNode(const Json& json, TreeItemInfo& record, int depth) {
  // The root is depth 0, so a node at depth 64 passes and one at 65 is refused. This bounds the
  // recursion here and in AnalysisTree.
  if (depth > c_MaxDepth) throw Error("a tree deeper than {0} levels", c_MaxDepth);
  if (!json.is_object()) throw Error("a node must be an object");
  // An absent or null member leaves the record's default, and unknown members are ignored. A
  // member of the wrong type throws, which rejects the whole text and not just its node.
  const auto member = [&](const char* name) -> const Json* {
    const auto found = json.find(name);
    return found == json.end() || found->is_null() ? nullptr : &*found;
  };
  const auto flag = [&](const char* name, bool& field) {
    if (const Json* value = member(name)) {
      if (!value->is_boolean()) throw Error("\"{0}\" must be true or false", name);
      field = value->get<bool>();
    }
  };
  if (const Json* title = member("title")) {
    if (!title->is_string()) throw Error("\"title\" must be a text");
    record.title = title->get<std::string>();
  }
  flag("multiple", record.multiple);
  flag("layerSele", record.layerSele);
  flag("notclickCancel", record.notclickCancel);
  const Json* children = member("list");
  if (!children) return;
  if (!children->is_array()) throw Error("\"list\" must be a list");
  for (const Json& child : *children) {
    ReadNode(child, *record.list.emplace_back(std::make_shared<TreeItemInfo>()), depth + 1);
  }
}

void XListTreeView::AnalysisTree(const std::shared_ptr<TreeItemInfo>& record, int index,
                                 const std::string& key, int layer,
                                 const std::shared_ptr<TreeItemInfo>& parent, const Item& parentItem) {
  // The root is left out of the count and of m_countKeys, so a node with count n has its key at
  // position n - 1. If the root has two children and the first has one, "0" gets 1, "0_0" gets 2
  // and "1" gets 3.
  const bool isRoot = key == topKey;
  if (!isRoot) {
    ++m_count;
    m_countKeys.push_back(key);
  }
  m_totalKeys.insert(key);
  record->key = key;
  record->index = index;
  record->set_parent(parent);
  record->count = m_count;
  record->layer = layer;
  if (parentItem) record->set_parent_item(parentItem);

  // The reference stays valid while the recursion below adds entries, because inserting into a
  // std::map does not move existing ones.
  Item& item = m_totalItem[key];
  if (!item) item = GetPoolItem(layer, isRoot);
  // The root's children cannot be folded away; deeper items keep the state they had.
  if (layer <= 1) item->isOpen = true;
  item->needRefresh = true;
  // Must precede OnRefreshSelectedIndex, which reads the child list from the item's record.
  item->set_info(record);
  OnRefreshSelectedIndex(*item);
  for (int child = 0; child < Count(record->list); ++child) {
    const std::string childKey = isRoot ? std::to_string(child) : key + "_" + std::to_string(child);
    AnalysisTree(record->list[child], child, childKey, layer + 1, record, item);
  }
}

XListTreeView::Item XListTreeView::GetPoolItem(int layer, bool isRoot) {
  Item item;
  if (loops2.empty()) {
    item = std::make_shared<TreeItem>();
  } else {
    item = std::move(loops2.front());
    loops2.erase(loops2.begin());
  }
  // A reused item may come from another depth, so its size and gap are set again.
  if (ListTreeObj* depth = TemplateOf(layer); depth && !isRoot) {
    item->defaultSize = depth->size();
    item->gap = depth->gap;
  }
  return item;
}

ListTreeObj* XListTreeView::TemplateOf(int layer) {
  if (templates.empty()) return nullptr;
  // Depths beyond the last template share it: with two templates, layer 1 takes index 0, and
  // layers 2 and 5 both take index 1. The pointer is good only until the list of templates
  // changes.
  return &templates[Clamp(layer - 1, 0, Count(templates) - 1)];
}

void XListTreeView::OnRefreshSelectedIndex(TreeItem& item) {
  std::vector<int>& selected = item.selectIndex;
  const int children = Count(item.info()->list);
  if (children == 0) return selected.clear();
  // With three children, a multiple selection of 0, 2 and 5 becomes 0 and 2. A single selection
  // must be exactly one valid index; otherwise it is emptied rather than trimmed.
  if (item.info()->multiple) {
    std::erase_if(selected, [&](int index) { return index < 0 || index >= children; });
  } else if (selected.size() != 1 || selected[0] < 0 || selected[0] >= children) {
    selected.clear();
  }
}

void XListTreeView::OnRefreshLayerSelected() {
  std::erase_if(m_layerSelectMap, [&](const auto& entry) { return !m_totalKeys.contains(entry.second); });
}

void XListTreeView::DropVanished() {
  // Keys are collected first because erasing from the map inside the loop over it would invalidate
  // the iterator.
  needRemove.clear();
  for (const auto& [key, item] : m_totalItem) {
    if (!item->info() || !m_totalKeys.contains(item->info()->key)) needRemove.push_back(key);
  }
  for (const std::string& key : needRemove) {
    const auto found = m_totalItem.find(key);
    if (found == m_totalItem.end()) continue;
    // This copy keeps the item alive once its map entry is erased.
    const Item item = found->second;
    m_totalItem.erase(found);
    // A pooled item is handed out again for another node, which should not start out selected or
    // open.
    item->set_isSelected(false);
    item->isOpen = false;
    PushItem(item);
  }
}

void XListTreeView::PushItem(const Item& item) {
  // The object goes back first: Hide drops its handle, and set_info drops the record that tells
  // which layer's pool it belongs to.
  if (item->sceneObject) PushInstance(item->sceneObject, item->info() ? item->info()->layer : 0);
  item->Hide();
  item->set_info(nullptr);
  loops2.push_back(item);
}

}  // namespace waystone
