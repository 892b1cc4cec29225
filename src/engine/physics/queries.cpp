/*
 * Runs rays, swept shapes and overlap tests through the current Bullet world and turns its reports
 * into hits or lists of colliders. Each query wraps a Filter in a results object; Bullet asks
 * needsCollision about a candidate first and calls addSingleResult for what it then meets. For
 * casts, the fraction that comes back tells Bullet how far it still has to look. A caller that
 * collects several hits calls Hits::Finish afterwards to sort them. Sweeps for all hits share one
 * static list, so two of them must not run at once.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/exact_entry.h"

namespace waystone::physics {
namespace {

/// A sweep that meets something this near its start checks whether it began inside it.
constexpr float c_NearStart = 0.05f;
/// A shape sunk less deep than this only touches, and a sweep from it stops at once.
constexpr float c_Touching = 1e-3f;

// The results object keeps a reference to the filter, so the filter has to outlive the query.
// Overriding needsCollision replaces Bullet's own group and mask test.
template <class Base>
struct Filtered : Base {
  explicit Filtered(const Filter& filter) : filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Admits(*proxy); }
  const Filter& filter;
};

struct RayResults : Filtered<btCollisionWorld::RayResultCallback> {
  using Filtered::Filtered;

  // For a convex shape Bullet's distance is only a first guess, which ExactEntry corrects from
  // that point along the ray. With length 10 and fraction 0.5 the guess lies at 5; a correction of
  // -0.02 makes it 4.98, and Add turns that into fraction 0.498. When ExactEntry finds no entry
  // the hit is dropped, and the unchanged fraction lets the search go on.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalIsInWorld) override {
    const btCollisionObject& object = *result.m_collisionObject;
    const btVector3 normal = normalIsInWorld
                                 ? result.m_hitNormalLocal
                                 : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const float distance = result.m_hitFraction * length;
    if (!object.getCollisionShape()->isConvex()) return Add(object, distance, FromBullet(normal));
    const auto exact = ExactEntry(object, ray.GetPoint(distance), ray.direction);
    return exact ? Add(object, std::max(0.0f, distance + exact->distance), exact->normal)
                 : m_closestHitFraction;
  }

  btScalar Add(const btCollisionObject& object, float distance, Vector3 normal) {
    const float fraction = distance / length;
    // A corrected distance can land beyond a hit already taken, or past the end of the ray, where
    // the fraction exceeds 1.
    if (fraction > m_closestHitFraction) return m_closestHitFraction;
    // Only the nearest is wanted: the collider that it names is looked up once, at the end.
    if (!hits->collectsAll()) {
      nearest = {&object, distance, normal};
      return m_closestHitFraction = fraction;
    }
    return m_closestHitFraction = hits->Add(HitOn(object, distance, normal), fraction);
  }

  RaycastHit HitOn(const btCollisionObject& object, float distance, Vector3 normal) const {
    return {Body::ColliderOf(object), ray.GetPoint(distance), normal.normalized(), distance};
  }

  void Finish() const {
    // When all hits are collected, nearest.object stays null and nothing is added here.
    if (nearest.object)
      hits->Add(HitOn(*nearest.object, nearest.distance, nearest.normal), nearest.distance / length);
  }

  Ray ray;
  float length = 0;
  Hits* hits = nullptr;
  struct {
    const btCollisionObject* object = nullptr;
    float distance = 0;
    Vector3 normal;
  } nearest;
};

struct ContactResults : Filtered<btCollisionWorld::ContactResultCallback> {
  ContactResults(const Filter& filter, const btCollisionObject& probe, Touching& touching)
      : Filtered(filter), probe(probe), touching(touching) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override {
    const btCollisionObject& other =
        *(first->getCollisionObject() == &probe ? second : first)->getCollisionObject();
    // Bullet also reports points that are near but still apart, with a positive distance; 0 or
    // less means contact.
    if (point.getDistance() <= 0) touching.Add(Body::ColliderOf(other));
    return 0;
  }

  const btCollisionObject& probe;
  Touching& touching;
};

struct SinkingResults : Filtered<btCollisionWorld::ContactResultCallback> {
  SinkingResults(const Filter& filter, const btCollisionObject& probe) : Filtered(filter), probe(probe) {}

  // The normal points from the second object to the first.
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -point.getDistance();
    // Because the depth starts at 0, mere contact is passed over; written this way, the test also
    // rejects NaN.
    if (!(depth > deepest.depth)) return 0;
    const Vector3 normal = FromBullet(point.m_normalWorldOnB).normalized();
    // The normal must point towards the probe, so it is flipped when the probe is the second
    // object.
    deepest = {first->getCollisionObject() == &probe ? normal : -normal, depth};
    return 0;
  }

  const btCollisionObject& probe;
  Sinking deepest;
};

/// Whether the shape, where a sweep starts, already lies in the object.
struct StartCheck : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Penetration has a negative distance: -0.002 counts as inside, -0.0005 only as touching.
    inside = inside || point.getDistance() < -c_Touching;
    return 0;
  }
  bool inside = false;
};

struct SweepResults : Filtered<btCollisionWorld::ConvexResultCallback> {
  SweepResults(const Filter& filter, btCollisionObject& start) : Filtered(filter), start(start) {}

  // A sweep reports both in world space, whatever the members' names say.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    const float distance = result.m_hitFraction * length;
    // Returning the fraction unchanged drops a collider that the shape starts in, while the sweep
    // goes on to others. Hits farther away skip the extra contact test.
    if (checksStart && distance <= c_NearStart && StartsInside(*result.m_hitCollisionObject))
      return m_closestHitFraction;
    const RaycastHit hit{Body::ColliderOf(*result.m_hitCollisionObject), FromBullet(result.m_hitPointLocal),
                         FromBullet(result.m_hitNormalLocal).normalized(), distance};
    return m_closestHitFraction = hits->Add(hit, result.m_hitFraction);
  }

  bool StartsInside(const btCollisionObject& object) const {
    StartCheck check;
    Body::CurrentWorld().contactPairTest(&start, const_cast<btCollisionObject*>(&object), check);
    return check.inside;
  }

  btCollisionObject& start;
  bool checksStart = false;
  float length = 0;
  Hits* hits = nullptr;
};

/// How far a cast has to go: a long one loses precision, so it ends behind the last collider.
/// Not above 0 when there is nothing to do.
float UsefulLength(const btCollisionWorld& world, const Ray& ray, float maxDistance) {
  if (!IsInReach(ray.origin) || !(ray.direction.sqrMagnitude() > 0) || !(maxDistance > 0)) return 0;
  btVector3 min, max;
  world.getBroadphase()->getBroadphaseAabb(min, max);
  const Bounds everything = Bounds::MinMax(FromBullet(min), FromBullet(max));
  // Half the diagonal added to the distance from the centre reaches past every corner of the box
  // around all colliders. From 100 away with a half diagonal of 50, an endless cast ends at 151.
  return std::min(maxDistance, Distance(ray.origin, everything.center) + everything.extents.magnitude() + 1);
}

/// Colliders that sweeps for all hits start inside: kept between calls, so that those allocate nothing.
std::vector<Handle<Collider>>& StartsInside() {
  // Sweep clears it before each use and lends it to its filter as a span, so nothing may be added
  // to it while Bullet runs that sweep.
  static std::vector<Handle<Collider>> colliders;
  return colliders;
}

}  // namespace

bool Filter::Admits(const btBroadphaseProxy& proxy) const {
  if (!(proxy.m_collisionFilterGroup & layerMask)) return false;
  // Most queries pass through nothing: they need not reach the collider itself, which lies elsewhere
  // in memory, for each one that the broad phase finds.
  if (hitTriggers && !ignoredObject && ignored.empty()) return true;
  Collider& collider = Body::ColliderOf(*static_cast<btCollisionObject*>(proxy.m_clientObject));
  if (!hitTriggers && collider.isTrigger) return false;
  if (ignoredObject && &collider.sceneObject() == ignoredObject) return false;
  return std::ranges::find(ignored, &collider, &Handle<Collider>::Get) == ignored.end();
}

// In nearest mode the new hit replaces the old without a comparison: callers may pass only hits at
// least as near, which the returned fraction helps to ensure by narrowing the search. The other
// modes return 1, so that farther colliders are still reported.
float Hits::Add(const RaycastHit& hit, float fraction) {
  if (!collectsAll()) {
    m_Nearest = hit;
    return fraction;
  }
  if (!m_All) {
    AddToRoom(hit);
    return 1;
  }
  const auto known = std::ranges::find(*m_All, hit.collider, &RaycastHit::collider);
  if (known == m_All->end()) {
    m_All->push_back(hit);
  } else if (hit.distance < known->distance) {
    *known = hit;
  }
  return 1;
}

void Hits::AddToRoom(const RaycastHit& hit) {
  const std::span<RaycastHit> kept = m_Room.first(m_Count);
  if (const auto known = std::ranges::find(kept, hit.collider, &RaycastHit::collider); known != kept.end()) {
    if (hit.distance < known->distance) *known = hit;
    return;
  }
  if (m_Count < std::ssize(m_Room)) {
    m_Room[m_Count++] = hit;
    return;
  }
  // A full room gives up its farthest hit for a nearer one: with hits at 3 and 7 in a room of two,
  // one at 5 replaces the 7 and one at 9 is lost. The room cannot be empty here, since collectsAll
  // was true, so there is a farthest.
  const auto farthest = std::ranges::max_element(kept, {}, &RaycastHit::distance);
  if (hit.distance < farthest->distance) *farthest = hit;
}

int Hits::Finish() {
  if (m_All) {
    std::ranges::stable_sort(*m_All, {}, &RaycastHit::distance);
    return Count(*m_All);
  }
  std::ranges::stable_sort(m_Room.first(m_Count), {}, &RaycastHit::distance);
  return m_Nearest ? 1 : m_Count;
}

void Touching::Add(Handle<Collider> collider) {
  // A contact test can report several points for one pair, hence the check. The handle must not be
  // null, as it is dereferenced.
  if (Contains(*collider)) return;
  if (m_All) {
    m_All->push_back(collider);
  } else if (m_Count < std::ssize(m_Room)) {
    m_Room[m_Count++] = collider;
  }
}

bool Touching::Contains(const Collider& collider) const {
  return std::ranges::find(found(), &collider, &Handle<Collider>::Get) != found().end();
}

void CastRay(const Ray& ray, float maxDistance, const Filter& filter, Hits& hits) {
  const btCollisionWorld& world = Body::CurrentWorld();
  RayResults results(filter);
  results.ray = ray;
  results.length = UsefulLength(world, ray, maxDistance);
  results.hits = &hits;
  if (!(results.length > 0)) return;
  world.rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(results.length)), results);
  results.Finish();
}

void Sweep(const btConvexShape& shape, const Ray& ray, const Quaternion& rotation, float maxDistance,
           const Filter& filter, Hits& hits) {
  if (!IsInReach(ray.origin)) return;
  const Quaternion unit = rotation.normalized();
  btCollisionObject start;
  start.setCollisionShape(const_cast<btConvexShape*>(&shape));
  start.setWorldTransform(ToBullet(ray.origin, unit));

  // The nearest hit checks only what it meets at once; all hits need every collider it starts in.
  Filter passing = filter;
  std::vector<Handle<Collider>>& inside = StartsInside();
  inside.clear();
  if (hits.collectsAll()) {
    Touching touching(inside);
    Overlap(shape, ray.origin, unit, filter, touching);
    // A collider the shape starts in has no point of entry: it gets distance 0, a zero point and a
    // normal against the ray.
    for (const Handle<Collider>& collider : inside) hits.Add({collider, Vector3::zero, -ray.direction, 0}, 0);
    passing.ignored = inside;
  }

  const btCollisionWorld& world = Body::CurrentWorld();
  SweepResults results(passing, start);
  results.checksStart = !hits.collectsAll();
  results.length = UsefulLength(world, ray, maxDistance);
  results.hits = &hits;
  // Colliders found at the start are in hits already, so a sweep with maxDistance 0 still reports
  // them when it collects all.
  if (!(results.length > 0)) return;
  world.convexSweepTest(&shape, ToBullet(ray.origin, unit), ToBullet(ray.GetPoint(results.length), unit),
                        results);
}

void Overlap(const btCollisionShape& shape, Vector3 center, const Quaternion& rotation, const Filter& filter,
             Touching& touching) {
  if (!IsInReach(center)) return;
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBullet(center, rotation.normalized()));
  ContactResults results(filter, probe, touching);
  Body::CurrentWorld().contactTest(&probe, results);
}

void Overlap(const btCollisionObject& object, const Filter& filter, Touching& touching) {
  ContactResults results(filter, object, touching);
  Body::CurrentWorld().contactTest(const_cast<btCollisionObject*>(&object), results);
}

// The shape is tested unrotated, and a centre out of reach gives the same zero result as touching
// nothing.
Sinking DeepestSinking(const btCollisionShape& shape, Vector3 center, const Filter& filter) {
  if (!IsInReach(center)) return {};
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBullet(center, Quaternion::identity));
  SinkingResults results(filter, probe);
  Body::CurrentWorld().contactTest(&probe, results);
  return results.deepest;
}

// Points that coincide give no direction, so up stands in for it. From (0, 0, 0) to (0, 2, 0) the
// centre is (0, 1, 0), the rotation leaves the capsule upright and the shape is given a height of
// 2.
CapsulePose::CapsulePose(Vector3 point1, Vector3 point2, float radius)
    : center((point1 + point2) / 2),
      rotation(Quaternion::FromToRotation(Vector3::up,
                                          Distance(point1, point2) > 0 ? point2 - point1 : Vector3::up)),
      shape(radius, Distance(point1, point2)) {}

}  // namespace waystone::physics
