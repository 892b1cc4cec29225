#pragma once

#include <memory>

#include "world/entity/gm_entity.h"

namespace waystone {

/// An entity held by its identity: it reads as absent once the entity is gone or released and reused
/// under another id, so a late callback never moves an entity that now stands for someone else.
class EntityRef {
 public:
  EntityRef() = default;
  EntityRef(const std::shared_ptr<GMEntity>& entity)
      : m_Entity(entity), m_Id(entity ? entity->entityId() : -1) {}

  std::shared_ptr<GMEntity> Get() const {
    auto entity = m_Entity.lock();
    return entity && entity->entityId() == m_Id && m_Id >= 0 ? entity : nullptr;
  }
  void Reset() { *this = {}; }

 private:
  std::weak_ptr<GMEntity> m_Entity;
  int m_Id = -1;
};

}  // namespace waystone
