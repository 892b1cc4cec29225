/*
 * Shares out a per-type visibility budget among the slots the culling group reports as visible.
 * `OnLateUpdate` passes the group's camera on, `UpdateVisible` lets a pass through once `tickTime`
 * has gone by, and the pass zeroes the counts, sorts the slots and offers each entity to
 * `AddMaxCountEntity`. That method and `RemoveMaxCountEntity` work on the same counts, so an
 * entity must be counted exactly when it is shown against a budget.
 */
#include "world/manager/gm_entity_visible_componet.h"

#include <algorithm>

#include "engine/objects/time.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/manager/gm_entity_manager.h"

namespace waystone {
namespace {

/// An entity that takes no part in the budget.
constexpr int c_Exempt = -1;

GMEntity* EntityInSlot(int slot) {
  const Handle<XCullingGroup> group = GMEntityManager::entityCullingGroup();
  return group ? dynamic_cast<GMEntity*>(group->GetCullingObjectByIndex(slot)) : nullptr;
}

}  // namespace

// With a budget of 2, the first two entities raise the count to 1 and 2; the third finds 2 + 1 >
// 2, is hidden and leaves the count at 2.
void GMEntityVisibleComponet::AddMaxCountEntity(GMEntity& entity) {
  const int budget = GMEntityDefine::GetEntityTypeVisibleNum(entity.entityType);
  if (budget != c_Exempt && entity.visiblePriority != c_Exempt) {
    if (!n_CurrVisibleTypeCount.ContainsKey(entity.entityType))
      n_CurrVisibleTypeCount.Add(entity.entityType, 0);
    int& count = n_CurrVisibleTypeCount[entity.entityType];
    if (count + 1 > budget) {
      entity.SetVisible(GMEntity::EntityVisibleTag::MaxCount, false);
      return;
    }
    ++count;
  }
  entity.SetVisible(GMEntity::EntityVisibleTag::MaxCount, true);
}

void GMEntityVisibleComponet::RemoveMaxCountEntity(GMEntity& entity) {
  // A set `MaxCount` bit means the budget hid this entity and never counted it, so there is no
  // place to give back.
  if ((entity.visibleTag & static_cast<int>(GMEntity::EntityVisibleTag::MaxCount)) != 0) return;
  int* count = n_CurrVisibleTypeCount.Find(entity.entityType);
  if (count && *count > 0) --*count;
}

void GMEntityVisibleComponet::OnLateUpdate() {
  // The last step before the cameras draw: the pass runs once a frame while the group's camera renders.
  const Handle<XCullingGroup> group = GMEntityManager::entityCullingGroup();
  const Handle<Camera> camera = group ? group->targetCamera() : nullptr;
  if (camera && camera->isActiveAndEnabled()) CullGroupOnPreRender(*camera);
}

void GMEntityVisibleComponet::CullGroupOnPreRender(Camera& camera) {
  const Handle<XCullingGroup> group = GMEntityManager::entityCullingGroup();
  if (group && group->targetCamera().Get() == &camera) UpdateVisible(false);
}

void GMEntityVisibleComponet::UpdateVisible(bool force) {
  const float now = Time::realTime();
  // A forced pass also restarts the interval.
  if (!force && now - m_LastTime < tickTime) return;
  m_LastTime = now;
  UpdateEntityVisible();
}

void GMEntityVisibleComponet::UpdateEntityVisible() {
  const Handle<XCullingGroup> group = GMEntityManager::entityCullingGroup();
  if (GMEntityManager::entityMap().Count() == 0 || !group) return;
  const std::span<const int> visible = group->QueryIndices(true, 0);
  if (visible.empty()) return;
  // The group's span is read-only, so the sort works on a copy.
  m_Slots.assign(visible.begin(), visible.end());
  std::ranges::sort(m_Slots, [this](int x, int y) { return m_Comparer.Compare(x, y) < 0; });
  // Without the reset, entities counted earlier would be counted twice.
  for (int i = 0; i < n_CurrVisibleTypeCount.Count(); ++i) n_CurrVisibleTypeCount.GetValue(i) = 0;
  for (const int slot : m_Slots) {
    GMEntity* entity = EntityInSlot(slot);
    if (entity && entity->cullingVisible && !GMEntityManager::IsWaitCreate(entity->entityId())) {
      AddMaxCountEntity(*entity);
    }
  }
}

int GMEntityVisibleComponet::EntityDistanceComparer::Compare(int x, int y) const {
  const GMEntity* a = EntityInSlot(x);
  const GMEntity* b = EntityInSlot(y);
  // An empty slot sorts last; two empty ones tie.
  if (!a || !b) return (a ? -1 : 0) + (b ? 1 : 0);
  // Distance decides only when both priorities are 0.
  if (a->visiblePriority != 0 || b->visiblePriority != 0) {
    return b->visiblePriority < a->visiblePriority ? -1 : (b->visiblePriority > a->visiblePriority ? 1 : 0);
  }
  const Handle<Transform> reference = GMEntityManager::entityCullingGroup()->referenceTransform();
  const Vector3 from = reference ? reference->position() : Vector3::zero;
  const float da = Distance(a->transform()->position(), from);
  const float db = Distance(b->transform()->position(), from);
  return da < db ? -1 : (da > db ? 1 : 0);
}

}  // namespace waystone
