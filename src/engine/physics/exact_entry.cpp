/*
 * Solves directly where an endless line enters a box, sphere or capsule. ExactEntry turns the line
 * into the shape's own axes, Enter picks the formula by shape type, and the normal is turned back
 * at the end. A capsule comes down to a single sphere.
 */
#include "engine/physics/exact_entry.h"

namespace waystone::physics {
namespace {

/// A direction that crosses an axis by less than this runs along it.
constexpr float c_Parallel = 1e-6f;

std::optional<Entry> EnterBox(Vector3 halfExtents, Vector3 point, Vector3 direction) {
  // The line is inside the box where its stretches between the three pairs of faces overlap: from
  // the last entry to the first exit.
  Entry entry{-c_Infinity, {}};
  float exit = c_Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    // Such a line never crosses this pair of faces, and dividing by its direction could give
    // infinity or NaN. It lies between them all along or misses the box.
    if (std::abs(direction[axis]) < c_Parallel) {
      if (std::abs(point[axis]) > halfExtents[axis]) return std::nullopt;
      continue;
    }
    // The face that is met first looks against the direction. Half extent 1, point -3 and
    // direction 1 give side -1, entry at 2 and exit at 4.
    const float side = direction[axis] > 0 ? -1 : 1;
    exit = std::min(exit, (-side * halfExtents[axis] - point[axis]) / direction[axis]);
    const float distance = (side * halfExtents[axis] - point[axis]) / direction[axis];
    if (distance <= entry.distance) continue;
    entry = {distance, {}};
    entry.normal[axis] = side;
  }
  return entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// Of a sphere round the origin. `direction` may have any length but 0, and is the unit of the distance.
std::optional<Entry> EnterSphere(float radius, Vector3 point, Vector3 direction) {
  // With radius 1, point (-3, 0, 0) and direction (1, 0, 0), the nearest approach is at 3, half
  // the chord is 1 and the entry is at 2.
  const float toNearest = -Dot(point, direction) / direction.sqrMagnitude();
  const float squaredHalfChord = radius * radius - (point + direction * toNearest).sqrMagnitude();
  if (squaredHalfChord < 0) return std::nullopt;
  const float distance = toNearest - std::sqrt(squaredHalfChord / direction.sqrMagnitude());
  return Entry{distance, (point + direction * distance) / radius};
}

// It enters the capsule's sphere that lies nearest to where it enters the endless cylinder.
std::optional<Entry> EnterCapsule(const btCapsuleShape& capsule, Vector3 point, Vector3 direction) {
  const int axis = capsule.getUpAxis();
  Vector3 pointAcross = point, directionAcross = direction;
  pointAcross[axis] = directionAcross[axis] = 0;
  float along = point[axis];
  if (directionAcross.magnitude() >= c_Parallel) {
    // directionAcross is not normalized, so the distance found also holds along the full
    // direction.
    const std::optional<Entry> cylinder = EnterSphere(capsule.getRadius(), pointAcross, directionAcross);
    if (!cylinder) return std::nullopt;
    along += direction[axis] * cylinder->distance;
  }
  // Shifts the line so that the chosen sphere's centre is the origin. A line along the axis
  // chooses by its own point.
  point[axis] -= Clamp(along, -capsule.getHalfHeight(), capsule.getHalfHeight());
  return EnterSphere(capsule.getRadius(), point, direction);
}

std::optional<Entry> Enter(const btCollisionShape& shape, Vector3 point, Vector3 direction) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return EnterBox(FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), point,
                      direction);
    case CAPSULE_SHAPE_PROXYTYPE:
      return EnterCapsule(static_cast<const btCapsuleShape&>(shape), point, direction);
    default:
      return EnterSphere(static_cast<const btSphereShape&>(shape).getRadius(), point, direction);
  }
}

}  // namespace

std::optional<Entry> ExactEntry(const btCollisionObject& primitive, Vector3 point, Vector3 direction) {
  const btTransform& pose = primitive.getWorldTransform();
  // A vector times the basis is turned by its transpose, the inverse of a rotation. Lengths stay
  // as they are, so the distance needs no turning back.
  std::optional<Entry> entry =
      Enter(*primitive.getCollisionShape(), FromBullet(pose.invXform(ToBullet(point))),
            FromBullet(ToBullet(direction) * pose.getBasis()));
  if (entry) entry->normal = FromBullet(pose.getBasis() * ToBullet(entry->normal));
  return entry;
}

}  // namespace waystone::physics
