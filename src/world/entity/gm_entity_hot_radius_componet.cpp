/*
 * Tracks, for each radius index, which entities are inside and which have left since the last
 * report. UpdateEntity and TestEntity lead to Check, which compares the new verdict with the
 * group's bits and calls Enter or Leave only on a difference. Those two change the id sets, the
 * bits and the entity's record together and raise the change flags, which OnUpdate reads and
 * lowers.
 */
#include "world/entity/gm_entity_hot_radius_componet.h"

#include "core/logging/call_logged.h"
#include "engine/objects/time.h"
#include "world/entity/gm_entity.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {

void GMEntityHotRadiusComponet::UpdateEntity(GMEntity& entity) {
  // A bare entity is nowhere, and a bare hero is no hero: neither is tested.
  const auto& hero = GMEntityRegistry::heroEntity();
  const Transform* heroRoot = hero ? hero->transform().Get() : nullptr;
  if (const Transform* root = entity.transform().Get()) TestEntity(entity, heroRoot, root->position());
}

void GMEntityHotRadiusComponet::TestEntity(GMEntity& entity, const Transform* heroRoot, Vector3 self) {
  switch (static_cast<SceneHotRadiusMode>(entity.hotRadiusMode)) {
    case SceneHotRadiusMode::GuajiScene: {
      if (heroRoot) TestRadii(entity.entityId(), entity.hotRadius(), heroRoot->position(), self);
      return;
    }
    case SceneHotRadiusMode::CircleScene:
      UpdateCircleEntity(entity);
      return;
  }
}

void GMEntityHotRadiusComponet::UpdateCircleEntity(GMEntity& /*entity*/) {
  // The circle scenes test the two entities' head displays, and without a head-display registry
  // neither the local circle hero's nor the other's exists: the test is a no-op, as it is for any
  // entity whose display is missing.
}

void GMEntityHotRadiusComponet::HotRadiusGroup::Mark(int id, bool inside) {
  // Negative ids have no bit; Holds looks them up in `enterIds` instead.
  if (id < 0) return;
  const size_t word = static_cast<size_t>(id) / 64;
  // Id 130 is bit 2 of word 2, so entering grows the vector to 3 words. Clearing beyond the end
  // needs no growth, since such an id already reads as outside.
  if (word >= m_Inside.size()) {
    if (!inside) return;
    m_Inside.resize(word + 1);
  }
  const uint64_t bit = uint64_t{1} << (id % 64);
  m_Inside[word] = inside ? m_Inside[word] | bit : m_Inside[word] & ~bit;
}

GMEntityHotRadiusComponet::HotRadiusGroup& GMEntityHotRadiusComponet::MakeGroupOf(int idx) {
  const bool first = idx >= 0 && idx < Count(m_FirstGroups);
  if (auto* group = m_GroupMap.Find(idx)) return **group;
  m_GroupMap.Add(idx, std::make_shared<HotRadiusGroup>());
  HotRadiusGroup& group = *m_GroupMap[idx];
  // The map holds its groups by shared pointer, so this address stays good while the map grows.
  if (first) m_FirstGroups[idx] = &group;
  return group;
}

void GMEntityHotRadiusComponet::CheckEntity(GMEntity& entity, int idx, float radius, Vector3 target,
                                            Vector3 self) {
  const float squared = (self - target).sqrMagnitude();
  if (squared != 0) Check(entity.entityId(), idx, radius, squared, target, self);
}

bool GMEntityHotRadiusComponet::IsWithinDistance(float radius, Vector3 target, Vector3 self) {
  return radius >= Distance(self, target);
}

void GMEntityHotRadiusComponet::Enter(HotRadiusGroup& group, int idx, int entityId) {
  isGroupChange = group.isChange = true;
  group.enterIds.Add(entityId, true);
  group.Mark(entityId, true);
  // An entity that left and came back between two reports counts only as entered.
  group.leaveIds.Remove(entityId);
  Mirror(idx, entityId, true);
}

void GMEntityHotRadiusComponet::Leave(HotRadiusGroup& group, int idx, int entityId) {
  // LeaveEntity calls this for each group, including those that do not hold the entity.
  if (!group.Holds(entityId)) return;
  group.enterIds.Remove(entityId);
  group.Mark(entityId, false);
  isGroupChange = group.isChange = true;
  if (!group.leaveIds.ContainsKey(entityId)) group.leaveIds.Add(entityId, true);
  Mirror(idx, entityId, false);
}

void GMEntityHotRadiusComponet::Mirror(int idx, int entityId, bool inside) {
  // A second instance of this component would otherwise overwrite what the manager's own one has
  // mirrored.
  if (GMEntityRegistry::pass().hotRadius != this) return;
  if (const auto* entity = GMEntityRegistry::entityMap().Find(entityId))
    (*entity)->HotRadius_MirrorInside(idx, inside);
}

uint8_t GMEntityHotRadiusComponet::InsideMask(int entityId) const {
  constexpr int c_Bits = 8;
  unsigned mask = 0;
  for (int i = 0; i < m_GroupMap.Count(); ++i) {
    const int idx = m_GroupMap.GetKey(i);
    if (idx >= 0 && idx < c_Bits && m_GroupMap.GetValue(i)->Holds(entityId)) mask |= 1U << idx;
  }
  return static_cast<uint8_t>(mask);
}

void GMEntityHotRadiusComponet::LeaveEntity(int entityId) {
  for (int i = 0; i < m_GroupMap.Count(); ++i) Leave(*m_GroupMap.GetValue(i), m_GroupMap.GetKey(i), entityId);
}

void GMEntityHotRadiusComponet::OnUpdate() {
  // A change at frame 12 is reported at frame 15. Under `pauseLock` changes gather and wait.
  if (pauseLock || Time::frameCount() % c_ReportFrames != 0 || !isGroupChange) return;
  // Lowered before the report, so an entity that enters during it brings another report.
  isGroupChange = false;
  if (onHotChange) {
    // The copy keeps the running callback alive if the report itself replaces or clears
    // `onHotChange`.
    const Callback<void()> report = onHotChange;
    CallLogged([&] { report(); });
  }
  for (int i = 0; i < m_GroupMap.Count(); ++i) {
    HotRadiusGroup& group = *m_GroupMap.GetValue(i);
    group.isChange = false;
    group.leaveIds.Clear();
  }
}

}  // namespace waystone
