#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

// Private to this folder: colliders as the collision library sees them.
namespace waystone::physics {

/// Nothing lies farther from the origin, or is larger: beyond it floats no longer tell places apart.
inline constexpr float c_WorldReach = 1e6f;

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btTransform ToBullet(Vector3 position, const Quaternion& rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
/// False for NaN too.
inline bool IsInReach(Vector3 point) { return point.magnitude() < c_WorldReach; }

/// The library rounds edges by its margin; this one is too small to notice.
inline constexpr float c_Margin = 1e-4f;

/// Measures count without their sign, and are brought into the range that the library can work with.
float MeasureOf(float value);

/// The forms in which a query's shape is made where it is used, so that it allocates nothing.
struct BoxShape : btBoxShape {
  explicit BoxShape(Vector3 halfExtents);
};
struct SphereShape : btSphereShape {
  explicit SphereShape(float radius) : btSphereShape(MeasureOf(radius)) {}
};
/// Along y, with the centres of its ends `straight` apart.
struct CapsuleShape : btCapsuleShape {
  CapsuleShape(float radius, float straight)
      : btCapsuleShape(MeasureOf(radius), straight > 0 ? std::min(straight, c_WorldReach) : 0) {}
};

/// A mesh's triangles as the library reads them: each vertex once, shared by the triangles that meet
/// there, so that a ray reads few bytes for each triangle it tests. Never moves once made.
struct TriangleData {
  std::vector<float> vertices;  // x, y, z of each
  std::vector<int> indices;     // three for each triangle
  btTriangleIndexVertexArray array;
};

/// A collider's shape. Colliders of one simple form and the same measures share one, as a scene of
/// many alike then keeps a single one in the cache; nothing changes a shape once it is made.
struct Shape {
  static Shape Box(Vector3 halfExtents);
  static Shape Sphere(float radius);
  static Shape Capsule(float radius, float height, int axis);
  /// Empty without triangles.
  static Shape Triangles(std::span<const Vector3> vertices, std::span<const uint32_t> indices, Vector3 scale);

  btConvexShape& convex() const { return static_cast<btConvexShape&>(*shape); }

  std::unique_ptr<TriangleData> triangles;
  std::shared_ptr<btCollisionShape> shape;
};

/// Starts the pass that tells triggers what they touch.
void WatchTriggers();

/// An enabled collider's place in the collision world. Changes are only noted; the world catches up
/// before the next query.
class Body {
 public:
  explicit Body(Collider& collider);
  Body(const Body&) = delete;
  ~Body();

  /// The world, with every change so far applied.
  static btCollisionWorld& CurrentWorld();
  static Collider& ColliderOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
  }

  void MarkMoved();
  void MarkReshaped();
  Bounds bounds() const;

 private:
  void CatchUp();
  void Leave();

  Collider& m_Collider;
  Shape m_Shape;
  btCollisionObject m_Object;
  Vector3 m_Scale;
  bool m_Stale = false;
  bool m_ShapeIsStale = true;
};

}  // namespace waystone::physics
