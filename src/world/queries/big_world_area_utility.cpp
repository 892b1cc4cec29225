/*
 * Finds the registered entities inside a rectangle, circle or fan and leaves their ids in a shared
 * list. Each public query first empties that list and stores its shape's numbers, then hands a
 * shape test to `Collect`, which adds the height and distance-band checks and returns the count.
 * The list, the recorded shape and the temporaries are static, so a query's results last only
 * until the next one starts.
 */
#include "world/queries/big_world_area_utility.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/quaternion.h"
#include "world/entity/gm_entity.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

// 180 divided by pi: `atan2` answers in radians, while the fan's angles are in degrees.
constexpr float c_RadToDeg = 57.29578F;

// The entity's `volumeRadius`, asking the entity only when its record says that its skin may give one.
float RadiusOf(const GMEntityRecord& record) {
  if (record.volumeRadius > 0) return record.volumeRadius;
  return record.mayHaveSkinRadius ? record.entity->Utility_GetMainSkinRadius() : 0.0F;
}

}  // namespace

Vector3 BigWorldAreaUtility::Begin(Vector3 origin, float heading) {
  entityIds.clear();
  s_TempVector3 = origin;
  const Quaternion turn = Quaternion::AngleAxis(heading, Vector3::up);
  // The inverse takes world positions into a frame with the caster at zero and the heading along
  // +z. With the caster at (10, 0, 5) and heading 90, an entity at (13, 0, 5) becomes (0, 0, 3),
  // three units ahead.
  s_TempMatrix4x4 = Matrix4x4::TRS(origin, turn, Vector3::one).inverse();
  return turn * Vector3::forward;
}

// The walk reads the registry's records in order, and of each entity only its root's position; the
// entity itself only for a radius that its skin may give. Nothing in the walk changes the settings,
// which it reads once, not again after every call out.
template <class Shape>
int BigWorldAreaUtility::Collect(Vector3 origin, const Shape& inside) {
  const std::span<const GMEntityRecord> records = GMEntityRegistry::records();
  const float heightError = correctionErrorY;
  const Band band{minDistance, maxDistance};
  for (const GMEntityRecord& record : records) {
    const Transform* root = record.root;
    if (!root) continue;
    const Vector3 position = root->localPosition();
    const float radius = RadiusOf(record);
    // The height test is strict and ignores the radius: with an error of 5, an entity exactly 5
    // higher is left out.
    if (inside(position, radius) && std::abs(origin.y - position.y) < heightError &&
        band.Holds(origin, position, radius)) {
      entityIds.push_back(record.id);
    }
  }
  return static_cast<int>(entityIds.size());
}

bool BigWorldAreaUtility::Band::Holds(Vector3 oriPos, Vector3 entityPos, float volumeRadius) const {
  // The band is measured to the entity's surface. With a band of 2 to 10, a radius of 1.5 lets in
  // an entity 11 away (9.5) but not one 3 away (1.5).
  const float distance = Distance(oriPos, entityPos) - std::max(volumeRadius, 0.0F);
  // An entity that overlaps the point passes even when `min` is above 0.
  if (distance < 0) return true;
  return distance >= min && (max < 0 || distance <= max);
}

bool BigWorldAreaUtility::DistanceValidate(Vector3 oriPos, Vector3 entityPos, float volumeRadius) {
  return Band{minDistance, maxDistance}.Holds(oriPos, entityPos, volumeRadius);
}

int BigWorldAreaUtility::GetAreaRectEntitys(float posx, float posy, float posz, float angle, float rectWidth,
                                            float rectHeight, float rectOffsetAngle) {
  const Vector3 origin(posx, posy, posz);
  Begin(origin, angle + rectOffsetAngle);
  areaType = AreaType::Rect;
  targetPoint = origin;
  s_targetAngle = angle + rectOffsetAngle;
  s_rectWidth = rectWidth;
  s_rectHeight = rectHeight;
  s_rectOffsetAngle = rectOffsetAngle;

  // A local copy, so the test keeps this query's transform whatever happens to the shared one
  // during the walk.
  const Matrix4x4 toArea = s_TempMatrix4x4;
  return Collect(origin, [&](Vector3 position, float radius) {
    const Vector3 local = toArea.MultiplyPoint(position);
    if (radius > 0) {
      // Growing the rectangle by the radius on all four sides lets an entity count by its edge.
      // Width 4, height 10 and radius 1 give x from -3 to 3 and z from -1 to 11.
      s_TempRect = Rect(-rectWidth / 2 - radius, -radius, rectWidth + 2 * radius, rectHeight + 2 * radius);
    } else {
      s_TempRect = Rect(-rectWidth / 2, 0, rectWidth, rectHeight);
    }
    return s_TempRect.Contains({local.x, local.z});
  });
}

int BigWorldAreaUtility::GetAreaCircleEntitys(float posx, float posy, float posz, float angle,
                                              float circleRadius, float circleOffsetDis,
                                              float circleOffsetAngle) {
  const Vector3 origin(posx, posy, posz);
  entityIds.clear();
  s_TempVector3 = origin;
  const Vector3 forward = Quaternion::AngleAxis(angle + circleOffsetAngle, Vector3::up) * Vector3::forward;
  const Vector3 center = origin + forward * circleOffsetDis;
  areaType = AreaType::Circle;
  targetPoint = center;
  s_targetAngle = angle + circleOffsetAngle;
  s_circleRadius = circleRadius;
  s_circleOffsetDis = circleOffsetDis;
  s_circleOffsetAngle = circleOffsetAngle;

  // The circle is tested around `center`, but height and band are still measured from the caster.
  // With an offset of 8, a radius of 3 and `maxDistance` 10, a point entity 11 ahead is inside the
  // circle yet rejected by the band.
  return Collect(origin, [&](Vector3 position, float radius) {
    float distance = Distance(center, position);
    if (radius > 0) distance -= radius;
    return distance <= circleRadius;
  });
}

int BigWorldAreaUtility::GetAreaFanEntitys(float posx, float posy, float posz, float angle, float fanRadius,
                                           float fanAngle, float fanOffsetAngle) {
  const Vector3 origin(posx, posy, posz);
  const Vector3 forward = Begin(origin, angle + fanOffsetAngle);
  areaType = AreaType::Fan;
  targetPoint = origin;
  s_targetAngle = angle;
  s_fanRadius = fanRadius;
  s_fanAngle = fanAngle;
  s_fanOffsetAngle = fanOffsetAngle;

  const Vector3 tip = origin + forward * fanRadius;
  const Matrix4x4 toArea = s_TempMatrix4x4;
  return Collect(origin, [&](Vector3 position, float radius) {
    // Shifts the tested point by the radius towards the middle of the fan's arc, so that an entity
    // straddling a side can count. In a 90 degree fan of radius 10 facing +z from zero, an entity
    // of radius 1 at (5, 0, 4) has its centre at about 51 degrees, but its shifted point at about
    // 42, within the 45 allowed.
    const Vector3 edge = position + (tip - position).normalized() * radius;
    const Vector3 local = toArea.MultiplyPoint(edge);
    const float bearing = std::atan2(local.x, local.z) * c_RadToDeg;
    const float reach = Distance(origin, position) - radius;
    // An entity whose radius reaches the caster counts at any bearing, even behind.
    return (bearing >= -fanAngle / 2 && bearing <= fanAngle / 2 && reach <= fanRadius) || reach <= 0;
  });
}

}  // namespace waystone
