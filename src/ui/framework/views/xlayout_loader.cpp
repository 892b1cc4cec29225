/*
 * Turns a count into shown instances, one pass at a time. Changes of the count, a finished load
 * and ForceRefresh request a pass; RunPass runs it at once or OnUpdate does later. A pass parks
 * what is shown, then takes items 0 to count - 1 from the pool, making those it lacks.
 */
#include "ui/framework/views/xlayout_loader.h"

#include "engine/base/log.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/objects/destruction.h"

namespace waystone {

void XLayoutLoader::LayoutItemRenderer::SetData(int position, SceneObject& instance) {
  index = position;
  sceneObject = instance;
  transform = instance.transform().asRect();
  instanceID = instance.instanceId();
}

LayoutElement& XLayoutLoader::LayoutItemRenderer::layoutElement() const {
  return sceneObject->GetOrAddComponent<LayoutElement>();
}

void XLayoutLoader::LayoutItemRenderer::Active() const {
  if (!sceneObject) return;
  layoutElement().set_ignoreLayout(false);
  sceneObject->SetActive(true);
}

void XLayoutLoader::LayoutItemRenderer::Recycle() const {
  if (!sceneObject) return;
  // The instance stays active and is only moved away, so the layout has to ignore it or it would
  // be placed again.
  layoutElement().set_ignoreLayout(true);
  sceneObject->transform().set_localPosition(s_visiblePos);
}

void XLayoutLoader::LayoutItemRenderer::Destroy() const { waystone::Destroy(sceneObject); }

void XLayoutLoader::set_dataCount(int count) {
  count = std::max(count, 0);
  if (std::exchange(m_DataCount, count) != count) ForceRefresh();
}

void XLayoutLoader::StartLoad() {
  if (m_Template) m_Template.object->SetActive(false);
  if (!m_HasLoaded) XLoader::StartLoad();
}

void XLayoutLoader::OnLoadComplete() {
  m_HasLoaded = true;
  ForceRefresh();
}

void XLayoutLoader::ForceRefresh() {
  m_Recalculate = true;
  if (!isNextFrameCreate) RunPass();
}

void XLayoutLoader::OnUpdate() {
  // Without a template the request stays set, so a count given during the load is not lost.
  if (m_Template && m_Recalculate) RunPass();
}

void XLayoutLoader::RunPass() {
  // A request from inside a pass returns here with m_Recalculate still set, and OnUpdate picks it
  // up.
  if (std::exchange(m_IsInPass, true)) return;
  // Cleared before the work, so that a request made by a listener during the pass survives it.
  m_Recalculate = false;
  Guarded([this] { RecalculateView(); });
  m_IsInPass = false;
}

void XLayoutLoader::RecalculateView() {
  Recycle();
  if (m_DataCount <= 0 || !m_Template) return;
  // Tested again for each item, because the listeners may change the count, drop the template or
  // destroy the loader. Going from 5 to 3 parks five items and shows 0, 1 and 2 again.
  for (int index = 0; index < m_DataCount && m_Template && !isDestroyed(); ++index) {
    const Item item = TakeItem(index);
    item->Active();
    FireGuarded(onUpdateRendererLua, item->instanceID);
    // A listener may have destroyed the instance. Its pool entry is replaced when a later pass
    // takes that index.
    if (!item->sceneObject) continue;
    AdjustAnchors(*item);
    m_ListItems.push_back(item);
  }
  FireGuarded(onCompleteLua);
}

XLayoutLoader::Item XLayoutLoader::TakeItem(int index) {
  if (const auto found = m_RecyclePool.find(index);
      found != m_RecyclePool.end() && found->second->sceneObject)
    return found->second;
  Item item = std::make_shared<LayoutItemRenderer>();
  item->SetData(index, m_Template.Instantiate(content ? *content : transform()));
  m_RecyclePool[index] = item;
  FireGuarded(onCreateRenderer, item);
  return item;
}

void XLayoutLoader::Recycle() {
  for (const Item& item : m_ListItems) item->Recycle();
  m_ListItems.clear();
}

void XLayoutLoader::ClearAll() {
  m_ListItems.clear();
  for (const auto& [index, item] : std::exchange(m_RecyclePool, {})) item->Destroy();
}

void XLayoutLoader::ClearEvent() {
  XLoader::ClearEvent();
  DropEvents(onCreateRenderer, onUpdateRendererLua, onCompleteLua);
  UpdateContentSize = nullptr;
}

void XLayoutLoader::OnDestroy() {
  ClearEvent();
  ClearAll();
  XLoader::OnDestroy();
}

}  // namespace waystone
