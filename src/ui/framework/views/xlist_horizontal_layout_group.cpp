/*
 * Grows or shrinks a row one item at a time until it matches the wanted count, calling back after
 * each step. Items move between the shown list and the free queue, and a new instance is made only
 * when the queue has no living one.
 */
#include "ui/framework/views/xlist_horizontal_layout_group.h"

#include "core/extensions/engine_extension.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

void XListHorizontalLayoutGroup::OnWake() {
  HorizontalLayoutGroup::OnWake();
  if (m_Template) m_Template->SetActive(false);
}

void XListHorizontalLayoutGroup::OnDestroy() {
  HorizontalLayoutGroup::OnDestroy();
  onLuaEnableItem = onLuaDisableItem = nullptr;
}

void XListHorizontalLayoutGroup::Count(int num) {
  m_count = std::max(num, 0);
  // Compares with m_count afresh each round, so a count set by a callback redirects this loop too.
  while (std::ssize(totals) != m_count && !isDestroyed()) {
    if (std::ssize(totals) < m_count) {
      const LHItemData item = GetItem(waystone::Count(totals));
      totals.push_back(item);
      item.sceneObject->SetActive(true);
      FireGuarded(onLuaEnableItem, item.index);
    } else {
      // Takes the first item beyond the count: from 5 to 3, index 3 goes and then 4, which has
      // moved into its place.
      const LHItemData item = totals[m_count];
      totals.erase(totals.begin() + m_count);
      loops.push_back(item);
      if (item.sceneObject) item.sceneObject->SetActive(false);
      FireGuarded(onLuaDisableItem, item.index);
    }
  }
}

Handle<SceneObject> XListHorizontalLayoutGroup::GetObjByIndx(int index) const {
  return index >= 0 && index < std::ssize(totals) ? totals[index].sceneObject : nullptr;
}

XListHorizontalLayoutGroup::LHItemData XListHorizontalLayoutGroup::GetItem(int index) {
  while (!loops.empty()) {
    const Handle<SceneObject> free = loops.front().sceneObject;
    loops.pop_front();
    // Instances destroyed while free are dropped on the way.
    if (free) return {free, index};
  }
  SceneObject& instance = SceneObject::Instantiate(*m_Template, transform());
  instance.set_name(Format("Item{0}", ++instanceNum));
  EngineExtension::SetParentOEx(instance.transform(), transform());
  return {instance, index};
}

}  // namespace waystone
