/*
 * Answers floor and camera-view questions with physics casts, and installs those answers as the
 * ground service that entities use. The floor queries share `Down`, which builds the ray, and
 * `Masks`, which picks the layer. They write the fallback before casting, so the out values are
 * set on a miss too.
 */
#include "world/queries/big_world_utility.h"

#include "core/camera/xcamera.h"
#include "engine/base/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "world/entity/gm_entity_define.h"
#include "world/entity/gm_entity_services.h"

namespace waystone {
namespace {

constexpr float c_RayLength = 1000;
constexpr float c_LowStart = 1000;

/// The entities stand on the ground that these queries find.
class EntityGround final : public GMEntityGround {
 public:
  bool GetFloorHeight(float x, float y, float z, float& result) const override {
    return BigWorldUtility::GetFloorHeight(x, y, z, result);
  }
  bool GetFloorHeight(float x, float y, float z, float len, float& result) const override {
    return BigWorldUtility::GetFloorHeight(x, y, z, len, result);
  }
  bool GetFloorHeightEx(float x, float y, float z, float& result, Vector3& normal) const override {
    return BigWorldUtility::GetFloorHeightEx(x, y, z, result, normal);
  }
  bool GetFloorValidPosition(float x, float y, float z, Vector3& result, float size) const override {
    return BigWorldUtility::GetFloorValidPosition(x, y, z, result, size);
  }
  bool PostionInCamera(Vector3 pos) const override { return BigWorldUtility::PostionInCamera(pos); }
};

const EntityGround c_EntityGround;
// The initializer exists to run `Install` during static initialization. It must stay below
// `c_EntityGround`, since objects in one file are initialized from top to bottom.
const bool c_EntityGroundInstalled = GMEntityGround::Install(c_EntityGround);

}  // namespace

BigWorldUtility::DownRay BigWorldUtility::Down(float x, float y, float z, float offset, float length) {
  // With offset 100 and length 1000, y = 20 casts from 120 down to -880, and y = -20 casts from
  // 1100 over 2020 units down to -920. Both end 900 below their point.
  const float start = y > 0 ? y : c_LowStart;
  return {Ray({x, start + offset, z}, Vector3::down), length + (start - y)};
}

const BigWorldUtility::LayerMasks& BigWorldUtility::Masks() {
  // Built on the first call, not at load time, so the layer numbers must be in place before the
  // first query.
  static const LayerMasks masks = [] {
    const GMEntityDefine::Values& define = GMEntityDefine::values();
    // A layer number past 31 wraps, as a shift of a 32-bit mask does.
    const auto bit = [](int layer) { return static_cast<int>(1U << (layer & 31)); };
    return LayerMasks{bit(define.floorLayer), bit(define.wallLayer), bit(define.waterSurface)};
  }();
  return masks;
}

bool BigWorldUtility::GetFloorHeight(float x, float y, float z, float& result) {
  Vector3 normal;
  return GetFloorHeightEx(x, y, z, result, normal);
}

bool BigWorldUtility::GetFloorHeight(float x, float y, float z, float len, float& result) {
  result = y;
  // Adding the offset makes the ray end `len` below the point: y = 50, offset 100 and `len` 3 cast
  // from 150 down to 47.
  const DownRay down = Down(x, y, z, floorHeightOffset, len > 0 ? floorHeightOffset + len : c_RayLength);
  const auto hit = Physics::Raycast(down.ray, down.length, Masks().s_FloorLayer);
  if (hit) result = hit->point.y;
  return hit.has_value();
}

bool BigWorldUtility::GetFloorHeightEx(float x, float y, float z, float& result, Vector3& normal) {
  result = y;
  normal = Vector3::zero;
  const DownRay down = Down(x, y, z, floorHeightOffset, c_RayLength);
  const auto hit = Physics::Raycast(down.ray, down.length, Masks().s_FloorLayer);
  if (!hit) return false;
  result = hit->point.y;
  normal = hit->normal;
  return true;
}

bool BigWorldUtility::GetFloorValidPosition(float x, float y, float z, Vector3& result, float size) {
  result = {x, y, z};
  const DownRay down = Down(x, y, z, floorHeightOffset, c_RayLength);
  const auto hit =
      Physics::BoxCast(down.ray, {size, size, size}, Quaternion::identity, down.length, Masks().s_FloorLayer);
  // Takes the whole contact point, so x and z may differ from those asked for when the box touches
  // the floor off its centre.
  if (hit) result = hit->point;
  return hit.has_value();
}

bool BigWorldUtility::PostionInCamera(Vector3 pos) {
  const Handle<Camera> camera = XCamera::mainCamera();
  if (!camera) return false;
  const Vector3 v = camera->WorldToViewportPoint(pos);
  // The depth check is needed because a point behind a perspective camera can still project to
  // coordinates between 0 and 1.
  return (camera->orthographic || v.z > 0) && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

}  // namespace waystone
