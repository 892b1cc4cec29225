/*
 * Answers the `Entities` interface from the static state of `GMEntityManager`, and measures water
 * depth with a physics ray.
 */
#include "world/manager/gm_entity_world.h"

#include "engine/physics/physics.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/manager/gm_entity_manager.h"

namespace waystone {
namespace {

constexpr float c_WaterRayHeight = 200;
constexpr float c_WaterRayLength = 1000;

}  // namespace

std::shared_ptr<SceneEntity> GMEntityWorld::GetEntity(int id) const { return GMEntityManager::GetEntity(id); }
std::shared_ptr<SceneEntity> GMEntityWorld::localEntity() const { return GMEntityManager::localEntity(); }
std::shared_ptr<SceneEntity> GMEntityWorld::localCircleEntity() const {
  return GMEntityManager::localCircleEntity();
}
std::shared_ptr<SceneEntity> GMEntityWorld::heroEntity() const { return GMEntityManager::heroEntity(); }

// The result is the point's height relative to the surface: with the point at 7 and water at 10 it
// is -3, so negative means submerged. No hit gives no value.
std::optional<float> GMEntityWorld::CalculateWaterSurface(Vector3 point) const {
  const int layer = GMEntityDefine::values().waterSurface;
  // A negative layer has no mask bit to shift to.
  if (layer < 0) return std::nullopt;
  const Ray down(point + Vector3::up * c_WaterRayHeight, Vector3::down);
  const auto hit = Physics::Raycast(down, c_WaterRayLength, Bit(layer));
  return hit ? std::optional(point.y - hit->point.y) : std::nullopt;
}

}  // namespace waystone
