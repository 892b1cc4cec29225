#include "engine/physics/physics.h"
#include "world/entity/gm_entity_define.h"
#include "world/queries/big_world_utility.h"

namespace waystone {

bool BigWorldUtility::GetCustomHeightEx(float x, float y, float z, float& result, Vector3& normal,
                                        int CustomLayer) {
  constexpr float c_Length = 2000;
  constexpr float c_LowStart = 1000;
  result = y;
  normal = Vector3::zero;
  const float start = y > 0 ? y : c_LowStart;
  const auto hit = Physics::Raycast(Ray({x, start + floorHeightOffset, z}, Vector3::down), c_Length, CustomLayer);
  if (!hit) return false;
  result = hit->point.y;
  normal = hit->normal;
  return true;
}

bool BigWorldUtility::CalculateWaterSurface(float x, float y, float z, float& dis) {
  constexpr float c_Above = 200;
  constexpr float c_Length = 1000;
  dis = -1;
  const int mask = 1 << GMEntityDefine::values().waterSurface;
  const auto hit = Physics::Raycast(Ray({x, y + c_Above, z}, Vector3::down), c_Length, mask);
  if (!hit) return false;
  dis = y - hit->point.y;
  return true;
}

}  // namespace waystone
