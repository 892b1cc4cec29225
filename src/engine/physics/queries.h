#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

// Private to this folder: the casts and overlaps that Physics, the character controller and the
// triggers share.
namespace waystone::physics {

struct Filter {
  int layerMask = Physics::c_AllLayers;
  bool hitTriggers = true;
  /// Colliders to pass through.
  std::span<const Handle<Collider>> ignored;
  /// An object whose own colliders are passed through.
  const SceneObject* ignoredObject = nullptr;

  bool Admits(const btBroadphaseProxy& proxy) const;
};

/// Keeps the nearest hit; or the nearest on each collider, in a list that grows or in a fixed room.
class Hits {
 public:
  Hits() = default;
  explicit Hits(std::vector<RaycastHit>& all) : m_All(&all) {}
  explicit Hits(std::span<RaycastHit> room) : m_Room(room) {}

  bool collectsAll() const { return m_All || !m_Room.empty(); }
  /// The fraction of the cast beyond which hits no longer matter.
  float Add(const RaycastHit& hit, float fraction);
  const std::optional<RaycastHit>& nearest() const { return m_Nearest; }
  /// Puts them nearest first, and gives their number.
  int Finish();

 private:
  void AddToRoom(const RaycastHit& hit);

  std::optional<RaycastHit> m_Nearest;
  std::vector<RaycastHit>* m_All = nullptr;
  std::span<RaycastHit> m_Room;
  int m_Count = 0;
};

/// Colliders once each, in a list that grows or in a fixed room that keeps the first.
class Touching {
 public:
  explicit Touching(std::vector<Handle<Collider>>& all) : m_All(&all) {}
  explicit Touching(std::span<Handle<Collider>> room) : m_Room(room) {}

  void Add(Handle<Collider> collider);
  bool Contains(const Collider& collider) const;
  std::span<const Handle<Collider>> found() const {
    return m_All ? std::span<const Handle<Collider>>(*m_All) : m_Room.first(m_Count);
  }

 private:
  std::vector<Handle<Collider>>* m_All = nullptr;
  std::span<Handle<Collider>> m_Room;
  int m_Count = 0;
};

void CastRay(const Ray& ray, float maxDistance, const Filter& filter, Hits& hits);
/// `ray.direction` has length 1.
void Sweep(const btConvexShape& shape, const Ray& ray, const Quaternion& rotation, float maxDistance,
           const Filter& filter, Hits& hits);
void Overlap(const btCollisionShape& shape, Vector3 center, const Quaternion& rotation, const Filter& filter,
             Touching& touching);
/// Of a collision object that lies in the world already.
void Overlap(const btCollisionObject& object, const Filter& filter, Touching& touching);

/// How far the shape sinks into the collider it sinks deepest into, and the way out: zero when it
/// touches nothing.
struct Sinking {
  Vector3 outward;
  float depth = 0;
};
Sinking DeepestSinking(const btCollisionShape& shape, Vector3 center, const Filter& filter);

/// A capsule between the centres of its end spheres: where it stands and how it is turned.
struct CapsulePose {
  CapsulePose(Vector3 point1, Vector3 point2, float radius);
  Vector3 center;
  Quaternion rotation;
  CapsuleShape shape;
};

}  // namespace waystone::physics
