/*
 * Takes an item through its life: made or drawn from the pool, placed, bound through events,
 * recycled and at last destroyed. An entry that comes into view is served from the pool first;
 * when that is empty, it is instantiated at once or, when creations are rationed, queued and built
 * a few per update. Recycled items stay in the pool for later entries until the list is cleared.
 */
#include "engine/objects/frame.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

void XListView::ListItemRenderer::SetData(int index, Handle<SceneObject> sceneObject) {
  if (!sceneObject) return Log::Error("sceneObject null");
  m_Index = index;
  m_SceneObject = sceneObject;
  m_Transform = sceneObject->transform().asRect();
  m_InstanceID = sceneObject.instanceId();
  sceneObject->SetActive(true);
}

void XListView::ListItemRenderer::Destroy() const { waystone::Destroy(m_SceneObject); }

XListView::Item XListView::GetItemRenderer(int index) const {
  const Item* item = m_ListItems.Find(index);
  return item ? *item : nullptr;
}

XListView::Item XListView::UpdateVisibleItem(int index, Vector2 offset) {
  Item item = GetItemRenderer(index);
  if (!item || !item->sceneObject()) return CreateItemRenderer(index, offset);
  // While merely scrolling, an item already shown keeps its place and content.
  if (m_Recalculate) {
    UpdateItemPosition(offset, *item);
    FireUpdate(item);
  }
  return item;
}

XListView::Item XListView::CreateItemRenderer(int index, Vector2 offset) {
  if (Item item = TakeFromPool()) {
    Reuse(item, index, offset);
    return item;
  }
  Item item = std::make_shared<ListItemRenderer>();
  if (waitCreateCount > 0) {
    item->offset = offset;
    m_WaitCreateList.TryAdd(index, item);
    return nullptr;
  }
  // A creation listener may have cleared the list or put another item at this index, and then this
  // one is no longer to be filled.
  if (Instantiate(item, index, offset) && GetItemRenderer(index) == item) FireGuarded(onUpdateRenderer, item);
  return item;
}

// Scripts may have destroyed some of the objects.
XListView::Item XListView::TakeFromPool() {
  while (!m_RecyclePool.empty()) {
    Item item = std::move(m_RecyclePool.front());
    m_RecyclePool.pop_front();
    if (item->sceneObject() && !item->sceneObject()->isAwaitingDestruction()) return item;
  }
  return nullptr;
}

void XListView::Reuse(const Item& item, int index, Vector2 offset) {
  item->SetData(index, item->sceneObject());
  if (isCustom()) item->sceneObject()->transform().SetParent(GetCreateItemParent(index), false);
  OnItemRendererCreate(offset, item);
  // The offset of a custom layout is zero, so the place held before parking is put back over it.
  if (isCustom()) item->sceneObject()->transform().set_localPosition(item->recyclePos);
  FireUpdate(item);
}

bool XListView::Instantiate(const Item& item, int index, Vector2 offset) {
  item->SetData(index, CreateItemSceneObject(GetCreateItemParent(index)));
  if (!item->sceneObject()) return false;
  OnItemRendererCreate(offset, item);
  FireGuarded(onCreateRenderer, item);
  return true;
}

// At least one, also when the ration was set to 0 meanwhile.
void XListView::CreateWaitingItems() {
  for (int made = 0; made < std::max(waitCreateCount, 1) && !m_WaitCreateList.empty() && canShowItems();
       ++made) {
    const auto [index, item] = *m_WaitCreateList.begin();
    m_WaitCreateList.erase(index);
    // An index past a count that has shrunk still uses up a turn. With a ration of 3, 8 waiting
    // entries take three updates: 3, 3 and 2.
    if (index < m_DataCount) Instantiate(item, index, item->offset);
  }
  // Or the next to wait would fill the freed places, last first.
  if (m_WaitCreateList.empty()) m_WaitCreateList.clear();
}

Handle<SceneObject> XListView::CreateItemSceneObject(Transform& parent) {
  while (!preCreateItemSceneObject.empty()) {
    const Handle<SceneObject> made = preCreateItemSceneObject.front();
    preCreateItemSceneObject.erase(preCreateItemSceneObject.begin());
    if (!made) continue;
    // A ready-made object stays under the parent it has, unless the item belongs in a slot.
    if (&parent != m_Content.Get()) made->transform().SetParent(parent, false);
    return made;
  }
  return Frame::isPlaying() ? &m_Template.Instantiate(parent) : nullptr;
}

Transform& XListView::GetCreateItemParent(int index) const {
  // With 3 slots, entry 3 and later ones go straight under the content, as do those whose slot is
  // gone.
  if (isCustom() && index < Count(m_CustomParents) && At(m_CustomParents, index))
    return *At(m_CustomParents, index);
  return *m_Content;
}

void XListView::OnItemRendererCreate(Vector2 offset, const Item& item) {
  // Listed before the events, so that a listener can already find the item by its index.
  m_ListItems[item->index()] = item;
  if (!isCustom() && item->transform()) PinToTopLeft(*item->transform());
  UpdateItemPosition(offset, *item);
}

void XListView::UpdateItemPosition(Vector2 offset, const ListItemRenderer& item) const {
  RectTransform* rect = item.transform().Get();
  if (!rect) return;
  rect->set_anchoredPosition({offset.x, -offset.y});
  rect->set_sizeDelta(m_ItemSize);
  rect->sceneObject().SetActive(true);
}

// One guard for both: an error in the first skips the second.
void XListView::FireUpdate(const Item& item) const {
  FireGuarded([&] {
    onUpdateRenderer.Invoke(item);
    if (isUpdateRendererLua) onUpdateRendererLua.Invoke(item->instanceID());
  });
}

void XListView::Recycle(int index) {
  const Item item = GetItemRenderer(index);
  if (!item) return;
  if (item->sceneObject()) item->recyclePos = item->sceneObject()->transform().localPosition();
  // Pooled and unlisted before the events, so that listeners see the index as not shown; parked
  // after them, also on an error, so that they still find the object in place.
  m_RecyclePool.push_back(item);
  m_ListItems.erase(index);
  try {
    onRecycleRenderer.Invoke(item);
    onRecycleRendererLua.Invoke(item->instanceID());
  } catch (...) {
    Park(*item);
    throw;
  }
  Park(*item);
}

void XListView::Park(const ListItemRenderer& item) const {
  if (!item.sceneObject()) return;
  if (m_RecycleDeActive) {
    item.sceneObject()->SetActive(false);
  } else {
    item.sceneObject()->transform().set_localPosition(s_visiblePos);
  }
}

void XListView::ClearAll() {
  // Pooled items are instances as well, and would otherwise outlive a change of template.
  for (const Item& item : m_RecyclePool) item->Destroy();
  m_RecyclePool.clear();
  for (const auto& [index, item] : m_ListItems) item->Destroy();
  m_ListItems.clear();
}

}  // namespace waystone
