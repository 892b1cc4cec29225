#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/exact_entry.h"

namespace waystone {
namespace {

using physics::Body;
using physics::FromBullet;
using physics::Shape;
using physics::ToBullet;

struct Filter {
  int layerMask;
  bool hitTriggers;
  /// Colliders to pass through.
  std::span<const Handle<Collider>> ignored;

  bool Admits(const btBroadphaseProxy& proxy) const {
    if (!(proxy.m_collisionFilterGroup & layerMask)) return false;
    Collider& collider = Body::ColliderOf(*static_cast<btCollisionObject*>(proxy.m_clientObject));
    return (hitTriggers || !collider.isTrigger) && std::ranges::count(ignored, Handle(&collider)) == 0;
  }
};

/// Keeps the nearest hit, or with `all` the nearest on each collider.
struct Hits {
  /// The fraction of the cast beyond which hits no longer matter.
  float Add(const RaycastHit& hit, float fraction) {
    if (!all) {
      nearest = hit;
      return fraction;
    }
    const auto known = std::ranges::find(*all, hit.collider, &RaycastHit::collider);
    if (known == all->end()) {
      all->push_back(hit);
    } else if (hit.distance < known->distance) {
      *known = hit;
    }
    return 1;
  }

  std::optional<RaycastHit> nearest;
  std::vector<RaycastHit>* all = nullptr;
};

template <class Base>
struct Filtered : Base {
  explicit Filtered(const Filter& filter) : filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Admits(*proxy); }
  const Filter& filter;
};

struct RayResults : Filtered<btCollisionWorld::RayResultCallback> {
  using Filtered::Filtered;

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalIsInWorld) override {
    const btCollisionObject& object = *result.m_collisionObject;
    const btVector3 normal = normalIsInWorld
                                 ? result.m_hitNormalLocal
                                 : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const float distance = result.m_hitFraction * length;
    if (!object.getCollisionShape()->isConvex()) return Add(object, distance, FromBullet(normal));
    const auto exact = physics::ExactEntry(object, ray.GetPoint(distance), ray.direction);
    return exact ? Add(object, std::max(0.0f, distance + exact->distance), exact->normal)
                 : m_closestHitFraction;
  }

  btScalar Add(const btCollisionObject& object, float distance, Vector3 normal) {
    const float fraction = distance / length;
    if (fraction > m_closestHitFraction) return m_closestHitFraction;
    const RaycastHit hit{Body::ColliderOf(object), ray.GetPoint(distance), normal.normalized(), distance};
    return m_closestHitFraction = hits->Add(hit, fraction);
  }

  Ray ray;
  float length = 0;
  Hits* hits = nullptr;
};

struct SweepResults : Filtered<btCollisionWorld::ConvexResultCallback> {
  using Filtered::Filtered;

  // A sweep reports both in world space, whatever the members' names say.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    const RaycastHit hit{Body::ColliderOf(*result.m_hitCollisionObject), FromBullet(result.m_hitPointLocal),
                         FromBullet(result.m_hitNormalLocal).normalized(), result.m_hitFraction * length};
    return m_closestHitFraction = hits->Add(hit, result.m_hitFraction);
  }

  float length = 0;
  Hits* hits = nullptr;
};

struct ContactResults : Filtered<btCollisionWorld::ContactResultCallback> {
  using Filtered::Filtered;

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override {
    const btCollisionObject& other =
        *(first->getCollisionObject()->getUserPointer() ? first : second)->getCollisionObject();
    const Handle<Collider> collider = Body::ColliderOf(other);
    if (point.getDistance() <= 0 && std::ranges::count(touching, collider) == 0) touching.push_back(collider);
    return 0;
  }

  std::vector<Handle<Collider>> touching;
};

/// How far a cast has to go: a long one loses precision, so it ends behind the last collider.
/// Not above 0 when there is nothing to do.
float UsefulLength(const btCollisionWorld& world, const Ray& ray, float maxDistance) {
  if (!physics::IsInReach(ray.origin) || !(ray.direction.sqrMagnitude() > 0) || !(maxDistance > 0)) return 0;
  btVector3 min, max;
  world.getBroadphase()->getBroadphaseAabb(min, max);
  const Bounds everything = Bounds::MinMax(FromBullet(min), FromBullet(max));
  return std::min(maxDistance, Distance(ray.origin, everything.center) + everything.extents.magnitude() + 1);
}

void CastRay(const Ray& ray, float maxDistance, const Filter& filter, Hits& hits) {
  const btCollisionWorld& world = Body::CurrentWorld();
  RayResults results(filter);
  results.ray = ray;
  results.length = UsefulLength(world, ray, maxDistance);
  results.hits = &hits;
  if (results.length > 0)
    world.rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(results.length)), results);
}

std::vector<Handle<Collider>> Overlap(const Shape& shape, Vector3 center, const Quaternion& rotation,
                                      const Filter& filter) {
  if (!physics::IsInReach(center)) return {};
  btCollisionObject probe;
  probe.setCollisionShape(shape.shape.get());
  probe.setWorldTransform(ToBullet(center, rotation.normalized()));
  ContactResults results(filter);
  Body::CurrentWorld().contactTest(&probe, results);
  return std::move(results.touching);
}

void Sweep(const Shape& shape, const Ray& ray, const Quaternion& rotation, float maxDistance, Filter filter,
           Hits& hits) {
  const std::vector<Handle<Collider>> startsInside = Overlap(shape, ray.origin, rotation, filter);
  for (const Handle<Collider>& collider : startsInside) {
    if (hits.all) hits.Add({collider, Vector3::zero, -ray.direction, 0}, 0);
  }
  filter.ignored = startsInside;

  const btCollisionWorld& world = Body::CurrentWorld();
  SweepResults results(filter);
  results.length = UsefulLength(world, ray, maxDistance);
  results.hits = &hits;
  if (!(results.length > 0)) return;
  const Quaternion unit = rotation.normalized();
  world.convexSweepTest(&shape.convex(), ToBullet(ray.origin, unit),
                        ToBullet(ray.GetPoint(results.length), unit), results);
}

std::optional<RaycastHit> Nearest(const auto& cast) {
  Hits hits;
  cast(hits);
  return hits.nearest;
}

std::vector<RaycastHit> All(const auto& cast) {
  std::vector<RaycastHit> all;
  Hits hits{.all = &all};
  cast(hits);
  std::ranges::stable_sort(all, {}, &RaycastHit::distance);
  return all;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           bool hitTriggers) {
  return Nearest([&](Hits& hits) { CastRay(ray, maxDistance, {layerMask, hitTriggers}, hits); });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            bool hitTriggers) {
  return All([&](Hits& hits) { CastRay(ray, maxDistance, {layerMask, hitTriggers}, hits); });
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                              bool hitTriggers) {
  return Nearest([&](Hits& hits) {
    Sweep(Shape::Sphere(radius), ray, {}, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               bool hitTriggers) {
  return All([&](Hits& hits) {
    Sweep(Shape::Sphere(radius), ray, {}, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::optional<RaycastHit> Physics::BoxCast(const Ray& ray, Vector3 halfExtents, const Quaternion& rotation,
                                           float maxDistance, int layerMask, bool hitTriggers) {
  return Nearest([&](Hits& hits) {
    Sweep(Shape::Box(halfExtents), ray, rotation, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::vector<RaycastHit> Physics::BoxCastAll(const Ray& ray, Vector3 halfExtents, const Quaternion& rotation,
                                            float maxDistance, int layerMask, bool hitTriggers) {
  return All([&](Hits& hits) {
    Sweep(Shape::Box(halfExtents), ray, rotation, maxDistance, {layerMask, hitTriggers}, hits);
  });
}

std::vector<Handle<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                                  const Quaternion& rotation, int layerMask,
                                                  bool hitTriggers) {
  return Overlap(Shape::Box(halfExtents), center, rotation, {layerMask, hitTriggers});
}

}  // namespace waystone
