#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_behaviour.h"
#include "world/entity/gm_entity_hot_radius_componet.h"
#include "world/entity/gm_entity_services.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {

Handle<GMEntityBehaviour> GMEntity::entityBehaviour() {
  if (!m_EntityBehaviour && m_sceneObject)
    m_EntityBehaviour = &m_sceneObject->GetOrAddComponent<GMEntityBehaviour>();
  return Handle<GMEntityBehaviour>(dynamic_cast<GMEntityBehaviour*>(m_EntityBehaviour.Get()));
}

// Here, beside the step that asks them every frame.
bool GMEntity::IsLocalCircleHero() const {
  const auto& hero = GMEntityRegistry::localCircleEntity();
  return hero && hero->entityId() == m_entityId;
}

bool GMEntity::IsLocalHero() const {
  const auto& hero = GMEntityRegistry::heroEntity();
  return hero && hero->entityId() == m_entityId;
}

void GMEntity::HotRadius_Release() {
  autoSyncBodyHotRadius = false;
  hotRadiusMode = c_GuajiScene;
  if (m_transform) m_transform->set_localPosition(Vector3::zero);
  // Measured again at the origin, a released entity could stay inside a radius for good: it leaves
  // every radius instead, wherever the hero stands.
  if (GMEntityHotRadiusComponet* component = GMEntityRegistry::pass().hotRadius)
    component->LeaveEntity(m_entityId);
  std::fill(m_hotRadius.begin(), m_hotRadius.end(), 0.0f);
  WriteRecord();
}

void GMEntity::Zone_SetAreaActived(bool active) {
  if (active) {
    GMEntityZones::current().AddEntity(m_entityId);
  } else {
    GMEntityZones::current().RemoveEntity(m_entityId);
  }
}

bool GMEntity::Zone_IsContainsType(int type) const {
  return GMEntityZones::current().IsTypeContains(m_entityId, type);
}

bool GMEntity::Zone_IsContainsName(const std::string& name) const {
  return GMEntityZones::current().IsNameContains(m_entityId, name);
}

void GMEntity::Zone_Release() { GMEntityZones::current().RemoveEntity(m_entityId); }

}  // namespace waystone
