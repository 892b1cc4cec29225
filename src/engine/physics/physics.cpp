/*
 * Answers the public queries by pairing two choices: which shape to cast or overlap, and how to
 * gather what it meets. Each query wraps its call into physics:: in a lambda and hands it to a
 * helper, which sets up a Hits or Touching, runs the lambda on it and returns the result as one
 * hit, a vector or a count. The layer matrix at the end is separate state: the queries never read
 * it, and filter by the mask and trigger flag they are given.
 */
#include "engine/physics/physics.h"

#include "engine/objects/layers.h"
#include "engine/physics/queries.h"

namespace waystone {
namespace {

using physics::BoxShape;
using physics::CapsulePose;
using physics::Filter;
using physics::Hits;
using physics::SphereShape;
using physics::Touching;

/// For each layer, the layers it meets.
std::array<int, Layers::c_Count>& Matrix() {
  // Built on the first call, so it is ready however early another file's start-up code asks. Each
  // row starts as -1, which has every bit set. Callers get a reference, and writing through it
  // changes the matrix for everyone.
  static std::array<int, Layers::c_Count> matrix = [] {
    std::array<int, Layers::c_Count> all;
    all.fill(Physics::c_AllLayers);
    return all;
  }();
  return matrix;
}

std::optional<RaycastHit> Nearest(const auto& cast) {
  // Without a vector or span to fill, only the nearest hit is asked for, so there is no Finish
  // step as in the other two helpers.
  Hits hits;
  cast(hits);
  return hits.nearest();
}

std::vector<RaycastHit> All(const auto& cast) {
  std::vector<RaycastHit> all;
  // Hits is given the vector to fill, so the vector is declared first, and Finish runs after the
  // cast and before the vector is returned.
  Hits hits(all);
  cast(hits);
  hits.Finish();
  return all;
}

int IntoRoom(std::span<RaycastHit> room, const auto& cast) {
  // With no room the answer is 0 whatever the cast would meet, so the cast is not run.
  if (room.empty()) return 0;
  Hits hits(room);
  cast(hits);
  return hits.Finish();
}

std::vector<Handle<Collider>> AllTouching(const auto& overlap) {
  std::vector<Handle<Collider>> all;
  Touching touching(all);
  overlap(touching);
  return all;
}

int TouchingInRoom(std::span<Handle<Collider>> room, const auto& overlap) {
  // Unlike hits, touching colliders have no distance to be ordered by, so nothing needs finishing:
  // the count is read straight after the overlap.
  Touching touching(room);
  overlap(touching);
  return Count(touching.found());
}

// Keeps the length of the caller's direction out of the sweep: (0, 0, 5) goes on as (0, 0, 1), so
// maxDistance 10 stands for 10 units and not 50.
Ray Unit(const Ray& ray) { return {ray.origin, ray.direction.normalized()}; }

void CastCapsule(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                 const Filter& filter, Hits& hits) {
  // Turns the two end points into the form that Sweep takes: a shape, the centre it starts from
  // and a rotation. The direction is normalized here because capsule casts come without a Ray and
  // so do not go through Unit.
  const CapsulePose capsule(point1, point2, radius);
  physics::Sweep(capsule.shape, {capsule.center, direction.normalized()}, capsule.rotation, maxDistance,
                 filter, hits);
}

void TouchCapsule(Vector3 point1, Vector3 point2, float radius, const Filter& filter, Touching& touching) {
  const CapsulePose capsule(point1, point2, radius);
  physics::Overlap(capsule.shape, capsule.center, capsule.rotation, filter, touching);
}

void CheckLayer(int layer) { CheckIndex(layer, Layers::c_Count); }

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           bool hitTriggers) {
  // The braces make a Filter of the mask and the trigger flag. Capturing by reference is fine
  // because Nearest runs the lambda before it returns. The ray goes on as given, while the shape
  // casts normalize theirs with Unit.
  return Nearest([&](Hits& hits) { physics::CastRay(ray, maxDistance, {layerMask, hitTriggers}, hits); });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            bool hitTriggers) {
  return All([&](Hits& hits) { physics::CastRay(ray, maxDistance, {layerMask, hitTriggers}, hits); });
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask,
                             bool hitTriggers) {
  return IntoRoom(hits,
                  [&](Hits& into) { physics::CastRay(ray, maxDistance, {layerMask, hitTriggers}, into); });
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                              bool hitTriggers) {
  return Nearest([&](Hits& hits) {
    // The rotation is left at its default, as a sphere is the same whichever way it is turned.
    physics::Sweep(SphereShape(radius), Unit(ray), {}, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               bool hitTriggers) {
  return All([&](Hits& hits) {
    physics::Sweep(SphereShape(radius), Unit(ray), {}, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance,
                                int layerMask, bool hitTriggers) {
  return IntoRoom(hits, [&](Hits& into) {
    physics::Sweep(SphereShape(radius), Unit(ray), {}, maxDistance, {layerMask, hitTriggers}, into);
  });
}

std::optional<RaycastHit> Physics::BoxCast(const Ray& ray, Vector3 halfExtents, const Quaternion& rotation,
                                           float maxDistance, int layerMask, bool hitTriggers) {
  return Nearest([&](Hits& hits) {
    // The rotation turns the box itself and not the path, which follows the ray.
    physics::Sweep(BoxShape(halfExtents), Unit(ray), rotation, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::vector<RaycastHit> Physics::BoxCastAll(const Ray& ray, Vector3 halfExtents, const Quaternion& rotation,
                                            float maxDistance, int layerMask, bool hitTriggers) {
  return All([&](Hits& hits) {
    physics::Sweep(BoxShape(halfExtents), Unit(ray), rotation, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::optional<RaycastHit> Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius,
                                               Vector3 direction, float maxDistance, int layerMask,
                                               bool hitTriggers) {
  return Nearest([&](Hits& hits) {
    CastCapsule(point1, point2, radius, direction, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius,
                                                Vector3 direction, float maxDistance, int layerMask,
                                                bool hitTriggers) {
  return All([&](Hits& hits) {
    CastCapsule(point1, point2, radius, direction, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::vector<Handle<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                                  const Quaternion& rotation, int layerMask,
                                                  bool hitTriggers) {
  return AllTouching([&](Touching& touching) {
    physics::Overlap(BoxShape(halfExtents), center, rotation, {layerMask, hitTriggers}, touching);
  });
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                     bool hitTriggers) {
  return AllTouching([&](Touching& touching) {
    physics::Overlap(SphereShape(radius), center, {}, {layerMask, hitTriggers}, touching);
  });
}

std::vector<Handle<Collider>> Physics::OverlapCapsule(Vector3 point1, Vector3 point2, float radius,
                                                      int layerMask, bool hitTriggers) {
  return AllTouching(
      [&](Touching& touching) { TouchCapsule(point1, point2, radius, {layerMask, hitTriggers}, touching); });
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Handle<Collider>> colliders,
                                   int layerMask, bool hitTriggers) {
  // The span bounds what can be written, so a result equal to its size may mean that more
  // colliders touch the shape.
  return TouchingInRoom(colliders, [&](Touching& touching) {
    physics::Overlap(SphereShape(radius), center, {}, {layerMask, hitTriggers}, touching);
  });
}

int Physics::OverlapCapsuleNonAlloc(Vector3 point1, Vector3 point2, float radius,
                                    std::span<Handle<Collider>> colliders, int layerMask, bool hitTriggers) {
  return TouchingInRoom(colliders, [&](Touching& touching) {
    TouchCapsule(point1, point2, radius, {layerMask, hitTriggers}, touching);
  });
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Both layers are checked before the first write, as each serves as a row and as a bit.
  CheckLayer(layer1);
  CheckLayer(layer2);
  // Writes the pair both ways round to keep the matrix symmetric, so that either layer's row gives
  // the same answer. Ignoring 2 and 5 takes bit 5 from row 2 and bit 2 from row 5. A layer paired
  // with itself just gets the same write twice.
  for (const auto [one, other] : {std::pair(layer1, layer2), std::pair(layer2, layer1)}) {
    int& mask = Matrix()[one];
    mask = ignore ? mask & ~Bit(other) : mask | Bit(other);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // Only layer2 is checked here, since GetLayerCollisionMask checks layer1. One row is enough
  // because the matrix is symmetric.
  CheckLayer(layer2);
  return !(GetLayerCollisionMask(layer1) & Bit(layer2));
}

int Physics::GetLayerCollisionMask(int layer) {
  CheckLayer(layer);
  // Returns a copy of the row, so a mask that a caller holds on to does not follow later changes.
  return Matrix()[layer];
}

}  // namespace waystone
