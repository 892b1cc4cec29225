/*
 * Turns clicks and outside requests into selection, and lets selection decide which branches are
 * open. OnSelected applies the rules held by the item's parent, then OnFreshSonOpen opens or
 * closes the rows below and CallSelectedFun tells the scripts. Selected children are kept as
 * indexes in the parent's selectIndex, or as one key per layer in m_layerSelectMap. A request by
 * key goes through OutSideOperation, which selects the ancestors in one call and the item itself
 * in a later one.
 */
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/trees/xlist_tree_view.h"

namespace waystone {

// Taken by value, so the item outlives a callback that replaces the tree.
void XListTreeView::OnItemClick(Item item) {
  if (onItemClick) onItemClick(item->instanceID());
  // The callback may have given the view another tree.
  if (!item->info() || GetTreeItem(item->info()->key) != item) return;
  if (!item->button || !item->button->enableSelect || layerNotClickMap.contains(item->info()->layer)) return;
  OnSelected(item, false, true);
  if (!m_autoSelectFirst || !item->beSelected) return;
  const std::shared_ptr<TreeItemInfo> leaf = item->GetLastFirstInfo();
  const Item leafItem = leaf ? GetTreeItem(leaf->key) : nullptr;
  if (leafItem && !leafItem->beSelected) SetSeleIndex(leaf->key);
}

// bForce keeps a selected item selected instead of toggling it. The parent's rules pick one of
// three modes: one selected item per layer across the tree, several under one parent, or one per
// parent.
void XListTreeView::OnSelected(const Item& item, bool bForce, bool callLua) {
  const Item parent = item->info() ? item->info()->parent_item() : nullptr;
  if (!parent || !parent->info()) return;
  const TreeItemInfo& rules = *parent->info();
  const int layer = item->info()->layer;
  if (item->beSelected && (rules.notclickCancel || bForce)) return;

  if (rules.layerSele) {
    if (item->beSelected) {
      // No script call here, since the shared one further down reports this deselection and a
      // second would repeat it.
      Deselect(item, false);
      m_layerSelectMap.erase(layer);
    } else {
      const auto remembered = m_layerSelectMap.find(layer);
      if (const Item before =
              remembered == m_layerSelectMap.end() ? nullptr : GetTreeItem(remembered->second))
        Deselect(before, callLua);
      item->set_isSelected(true);
      m_layerSelectMap[layer] = item->info()->key;
    }
  } else if (rules.multiple) {
    if (item->beSelected) {
      item->set_isSelected(false);
      if (const auto at = std::ranges::find(parent->selectIndex, item->info()->index);
          at != parent->selectIndex.end())
        parent->selectIndex.erase(at);
    } else {
      parent->selectIndex.push_back(item->info()->index);
      item->set_isSelected(true);
    }
  } else if (item->beSelected) {
    item->set_isSelected(false);
    parent->selectIndex.clear();
  } else {
    // A copy, since Deselect may run a script that changes selectIndex.
    for (const int index : std::vector(parent->selectIndex)) {
      if (const Item before = ChildOf(*parent, index)) Deselect(before, callLua);
    }
    parent->selectIndex = {item->info()->index};
    item->set_isSelected(true);
  }

  OnFreshSonOpen(*item, item->beSelected, false);
  if (callLua) CallSelectedFun(*item, item->beSelected);
  if (m_scrollToSelect && item->beSelected) vaild_scrollToItem = item->info()->key;
  validDraw = true;
}

// With its whole subtree, which also closes.
void XListTreeView::Deselect(const Item& item, bool callLua) {
  item->set_isSelected(false);
  OnFreshSonOpen(*item, false, true);
  if (callLua) CallSelectedFun(*item, false);
}

// The item's own isOpen is left alone. Closing goes through the whole subtree and unselects it.
// Opening stops at the children unless openGrandson is set: with 3 children of 4 each, 3 rows open
// instead of 15.
void XListTreeView::OnFreshSonOpen(const TreeItem& item, bool bOpen, bool openGrandson) {
  if (!item.info()) return;
  for (int index = 0; index < Count(item.info()->list); ++index) {
    const Item child = ChildOf(item, index);
    if (!child) continue;
    child->isOpen = bOpen;
    if (!bOpen) {
      child->set_isSelected(false);
      OnFreshSonOpen(*child, false, openGrandson);
    } else if (openGrandson) {
      OnFreshSonOpen(*child, true, true);
    }
  }
}

// Nearest first, up to the first depth.
void XListTreeView::OnFreshFatherOpen(const TreeItem& item) {
  for (Item ancestor = item.info()->parent_item();
       ancestor && ancestor->info() && ancestor->info()->key != topKey;
       ancestor = ancestor->info()->parent_item()) {
    OnSelected(ancestor, true, true);
  }
}

// The info()->index values kept in selectIndex are looked up here as places in the list, so the
// two numberings must agree.
XListTreeView::Item XListTreeView::ChildOf(const TreeItem& parent, int index) const {
  if (!parent.info() || index < 0 || index >= Count(parent.info()->list) || !parent.info()->list[index])
    return nullptr;
  return GetTreeItem(parent.info()->list[index]->key);
}

void XListTreeView::CallSelectedFun(const TreeItem& item, bool selected) const {
  if (item.visible && item.sceneObject && onItemSelected) onItemSelected(item.instanceID(), selected);
}

void XListTreeView::CancelAll() {
  vaildCancelSelect = false;
  if (!m_treeData) return;
  if (const Item root = GetTreeItem(topKey)) root->selectIndex.clear();
  for (const Item& free : loops2) {
    free->selectIndex.clear();
    free->set_isSelected(false);
  }
  for (const std::string& key : std::vector(m_countKeys)) {
    const Item item = GetTreeItem(key);
    if (!item) continue;
    item->selectIndex.clear();
    item->set_isSelected(false);
    // Layer 1 keeps its state, so the tree folds back to its first rows.
    if (item->info()->layer > 1) item->isOpen = false;
    CallSelectedFun(*item, false);
  }
}

// Scrolls first; then a requested selection, whose second step waits for a later update than its first.
void XListTreeView::OutSideOperation() {
  ScrollToRequested();
  // This block stands before step 1, so a key stored there waits for the next call. The key is
  // taken out before OnSelected can run a script, so a request made by that script is not wiped.
  if (const std::string key = std::exchange(valid_seleIndex_step2, {}); !key.empty()) {
    if (const Item item = GetTreeItem(key)) {
      OnSelected(item, true, true);
      if (m_scrollToSelect) vaild_scrollToItem = key;
    }
  }
  if (const std::string key = std::exchange(valid_seleIndex_step1, {}); !key.empty() && key != topKey) {
    if (const Item item = GetTreeItem(key)) {
      // Opened here because OnSelected returns early for an ancestor that is already selected and
      // then opens none of its children.
      item->isOpen = true;
      OnFreshFatherOpen(*item);
      valid_seleIndex_step2 = key;
    }
  }
}

}  // namespace waystone
