/*
 * Holds one shared set of values and passes changes on to whoever needs them. New culling bands
 * are stored and also sent to the attached group. Budget changes are stored, and those for head
 * displays also raise a flag that asks for a new pass.
 */
#include "world/entity/gm_entity_define.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/objects/layers.h"
#include "scene/culling/xculling_group.h"

namespace waystone {

GMEntityDefine::Values& GMEntityDefine::values() {
  // A function-local static, so the layer and area names are looked up at the first call and not
  // during program start. Fields not listed here keep their defaults from the header.
  static Values s_Values{
      .entityLayer = Layers::NameToLayer("GMEntityLayer"),
      .floorLayer = Layers::NameToLayer("Floor"),
      .wallLayer = Layers::NameToLayer("Wall"),
      .waterSurface = Layers::NameToLayer("WaterSurface"),
      .WalkableLowArea = NavMesh::GetAreaFromName("WalkableLow"),
      .WaterArea = NavMesh::GetAreaFromName("Water"),
      .GrassArea = NavMesh::GetAreaFromName("Grass"),
      .FightParticleLayer = Layers::NameToLayer("FightEffect"),
      .ParticleHighLayer = Layers::NameToLayer("Particle_High"),
      .ParticleMidLayer = Layers::NameToLayer("Particle_Mid"),
      .ParticleLowLayer = Layers::NameToLayer("Particle_Low"),
      .ParticleSHideLayer = Layers::NameToLayer("Particle_SHide"),
  };
  return s_Values;
}

Handle<XCullingGroup>& GMEntityDefine::cullingGroup() {
  static Handle<XCullingGroup> s_Group;
  return s_Group;
}

void GMEntityDefine::set_entityCullingDistances(std::vector<float> distances) {
  // Stored before the group is asked for, so bands set while no group is attached still reach one
  // through AttachCullingGroup.
  values().s_EntityCullingDistances = std::move(distances);
  if (cullingGroup()) cullingGroup()->set_distances(values().s_EntityCullingDistances);
}

void GMEntityDefine::AttachCullingGroup(Handle<XCullingGroup> group) {
  cullingGroup() = group;
  if (group) group->set_distances(values().s_EntityCullingDistances);
}

namespace {

// A stored 0 comes back as 0; only a missing entry gives -1.
int BudgetOf(const GMEntityDefine::TypeBudget& budget, int etype) {
  const int* count = budget.Find(etype);
  return count ? *count : -1;
}

}  // namespace

int GMEntityDefine::GetEntityTypeVisibleNum(int etype) {
  return BudgetOf(values().m_EntityTypeVisibleNum, etype);
}

void GMEntityDefine::SetEntityTypeVisibleNum(int etype, int count) {
  values().m_EntityTypeVisibleNum.Set(etype, count);
}

void GMEntityDefine::ResetEntityTypeVisible() { values().m_EntityTypeVisibleNum.Clear(); }

int GMEntityDefine::GetEntityHUDTypeVisibleNum(int etype) {
  return BudgetOf(values().m_EntityHUDTypeVisibleNum, etype);
}

void GMEntityDefine::SetEntityHUDTypeVisibleNum(int etype, int count) {
  values().m_EntityHUDTypeVisibleNum.Set(etype, count);
  // Raised even when the new count equals the old one.
  values().hudBudgetForced = true;
}

void GMEntityDefine::ResetEntityHUDTypeVisible() {
  values().m_EntityHUDTypeVisibleNum.Clear();
  values().hudBudgetForced = true;
}

}  // namespace waystone
