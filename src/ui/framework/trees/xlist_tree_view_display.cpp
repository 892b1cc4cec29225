/*
 * Lays out the open rows of a tree, lends scene objects to those that touch the view rectangle and
 * parks the objects of those that leave it. CountAbsoluteCoordinates sets fPosition and the
 * content size, so it has to run before OnVisualization compares those positions with s_viewRect.
 * Objects travel between the items and loops, which keeps them by layer. Scroll requests wait in
 * fields until ScrollToRequested uses them up.
 */
#include "ui/framework/lists/xscroll_rect.h"
#include "ui/framework/trees/xlist_tree_view.h"

namespace waystone {

// Closed items take no space. With m_top 10, gap 5 and two open items 40 high, a vertical list
// puts them at y -10 and -55 and ends at 100, the last gap included, before m_botton is added.
void XListTreeView::CountAbsoluteCoordinates() {
  Vector2 running{m_left, m_top};
  for (const std::string& key : m_countKeys) {
    const Item item = GetTreeItem(key);
    if (!item || !item->isOpen) continue;
    if (layout == Layout::Vertical) {
      item->fPosition = {0, -running.y};
      running.x = std::max(running.x, item->with() + m_left);
      running.y += item->height() + item->gap.y;
    } else {
      item->fPosition = {running.x, 0};
      running.x += item->with() + item->gap.x;
      running.y = std::max(running.y, item->height() + m_top);
    }
    if (m_needEffect && item->info()->layer == 1) {
      item->ApplyTweenPos();
    } else {
      item->ApplyPos();
    }
  }
  total_size = running + Vector2(m_right, m_botton);
  if (m_content) m_content->set_sizeDelta(total_size);
}

// The keys are copied first: a callback may give the view a new tree or clear it.
void XListTreeView::OnVisualization() {
  if (!m_content) return;
  std::vector<std::string> keys = m_countKeys;
  if (dragYType != 1) std::ranges::reverse(keys);
  for (const std::string& key : keys) {
    if (const Item item = GetTreeItem(key)) OnVisualizationItem(item);
  }
}

void XListTreeView::OnVisualizationItem(const Item& item) {
  if (!item->isOpen) {
    if (!item->visible) return;
    // Read before TakeBack parks the object and hides the item. The callback comes after that
    // here, but before it for an open item that was scrolled out.
    const int id = item->instanceID();
    TakeBack(item);
    if (onCircleItem) onCircleItem(id);
  } else if (inViewRect(*item)) {
    if (item->visible && !item->needRefresh) return;
    Refresh(item);
  } else if (item->visible) {
    if (onCircleItem) onCircleItem(item->instanceID());
    TakeBack(item);
  }
}

bool XListTreeView::inViewRect(const TreeItem& item) const {
  // y falls downwards, and an item that just touches an edge still counts. With an item 40 high
  // and the content moved up by 100, fPosition.y -60 gives 40 and is in view, while -59 gives 41
  // and is out.
  const Vector2 at = m_content->anchoredPosition() + item.fPosition;
  return at.x >= -item.with() && at.x <= s_viewRect.width && at.y <= item.height() &&
         at.y >= -s_viewRect.height;
}

void XListTreeView::Refresh(const Item& item) {
  const std::string key = item->info()->key;
  // A script may have destroyed the item shown.
  if (item->visible && !item->sceneObject) item->Hide();
  if (item->visible) {
    item->needRefresh = false;
    item->sceneObject->set_name("Item-" + key);
    item->set_isSelected(item->beSelected);
  } else {
    const Handle<SceneObject> object = PopInstance(item->info()->layer);
    if (!object) return;
    object->set_name("Item-" + key);
    item->Show(object, m_content.Get(), m_needEffect, s_viewRect, scrollDrag);
    item->onClick = {this, &XListTreeView::OnItemClick};
  }
  validDraw = true;
  if (onShowItem) onShowItem(key);
  // CallSelectedFun skips items that are not visible, so one selected out of view is reported here
  // when it appears.
  if (item->beSelected) CallSelectedFun(*item, true);
  if (m_scrollToSelect && item->beSelected) vaild_scrollToItem = key;
}

void XListTreeView::TakeBack(const Item& item) {
  PushInstance(item->sceneObject, item->info()->layer);
  item->Hide();
}

Handle<SceneObject> XListTreeView::PopInstance(int layer) {
  if (Handle<SceneObject> parked = loops.Take(layer)) return parked;
  ListTreeObj* depth = TemplateOf(layer);
  if (!depth || !depth->itemTemplate) return nullptr;
  SceneObject& made = SceneObject::Instantiate(*depth->itemTemplate, m_content.Get());
  if (RectTransform* rect = made.transform().asRect()) {
    // Anchors and pivot at the top left make fPosition an offset from that corner.
    rect->set_anchorMin({0, 1});
    rect->set_anchorMax({0, 1});
    rect->set_pivot({0, 1});
  }
  return made;
}

void XListTreeView::PushInstance(Handle<SceneObject> object, int layer) {
  if (!object) return;
  object->SetActive(false);
  loops.Push(layer, object);
}

void XListTreeView::OnScrollValueChanged(Vector2 value) {
  if (m_totalItem.empty()) return;
  ComputeViewRect();
  // An unchanged value.y counts as 2, which makes OnVisualization walk the keys from the last.
  dragYType = value.y > olddelateY ? 1 : 2;
  olddelateY = value.y;
  validView = true;
  scrollDrag = m_scrollRect && m_scrollRect->PostionOffes >= 0.35f;
}

void XListTreeView::ScrollToRequested() {
  const Item item = GetTreeItem(vaild_scrollToItem);
  const Vector2 viewSize = s_viewRect.size();
  if (item && (!item->visible || m_forceScroll)) {
    const float x = layout == Layout::Horizontal ? -item->fPosition.x : item->fPosition.x;
    // In a vertical list with the item at y -500 and a view 300 high, centring gives -350, so the
    // content goes to 350 and the item's top edge lies in mid-view. Without centring the content
    // goes to 500.
    const float y = item->fPosition.y + (m_AutoScrollCenter ? viewSize.y / 2 : 0);
    if (m_scrollRect) {
      m_scrollRect->ScrollToPosition({x, -y}, 0.1f);
    } else if (m_content) {
      m_content->set_anchoredPosition({x, -y});
    }
  } else if (vaild_scrollTop) {
    if (m_scrollRect) {
      m_scrollRect->ScrollToTop(smoothTime, nullptr);
    } else if (m_content) {
      m_content->set_anchoredPosition(Vector2::zero);
    }
  } else if (vaild_scrollBotton) {
    if (m_scrollRect) {
      m_scrollRect->ScrollToBottom(smoothTime, nullptr);
    } else if (m_content) {
      m_content->set_anchoredPosition(m_content->rect().size() - viewSize);
    }
  }
  // Requests are dropped even when nothing moved, as for an item already visible without
  // m_forceScroll.
  vaild_scrollToItem.clear();
  vaild_scrollTop = vaild_scrollBotton = false;
}

}  // namespace waystone
