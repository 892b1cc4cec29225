/*
 * Mirrors colliders into one Bullet collision world that is used for queries alone. A change marks
 * a Body stale and puts it on the world's list; CurrentWorld then has each listed body catch up
 * before it returns the world, so several changes between two queries cost one update. CatchUp
 * rebuilds the shape if it or the scale changed, then places the object, or takes it out if it has
 * no shape or lies out of reach. Boxes, spheres and capsules of equal measures share one shape
 * through a map of weak pointers, while each triangle mesh has its own.
 */
#include "engine/physics/body.h"

#include <array>
#include <map>
#include <vector>

namespace waystone::physics {
namespace {

// Twice the margin, so a box of the smallest half extent, 0.0002, still has 0.0001 left inside its
// margin.
constexpr float c_SmallestMeasure = 2 * c_Margin;

// The order of the members matters: each is built from those above it.
struct World {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btNullPairCache noPairs;  // only queries are made, so overlapping pairs are never tracked
  btDbvtBroadphase broadphase{&noPairs};
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<Body*> stale;

  // Puts off the broadphase's own search for overlaps when a box is added or moved, as no pairs
  // are wanted.
  World() { broadphase.m_deferedcollide = true; }
};

// Never destroyed: a collider may outlive the statics.
World& TheWorld() {
  static auto* world = new World;
  return *world;
}

/// A simple shape by its class and measures, which are never NaN.
struct ShapeKey {
  int type;
  std::array<float, 3> measures;
  friend auto operator<=>(const ShapeKey&, const ShapeKey&) = default;
};

// Never destroyed, as the world is: a shape may outlive the statics.
std::map<ShapeKey, std::weak_ptr<btCollisionShape>>& SharedShapes() {
  static auto* shapes = new std::map<ShapeKey, std::weak_ptr<btCollisionShape>>;
  return *shapes;
}

/// The shape of these measures that is in use already, or a new one made by `make`.
Shape Shared(const ShapeKey& key, const auto& make) {
  std::weak_ptr<btCollisionShape>& known = SharedShapes()[key];
  if (std::shared_ptr<btCollisionShape> shape = known.lock()) return {.shape = std::move(shape)};
  // Runs when the last collider lets go of the shape, and removes the entry too, so the map does
  // not fill with expired pointers.
  std::shared_ptr<btCollisionShape> shape(make(), [key](btCollisionShape* unused) {
    SharedShapes().erase(key);
    delete unused;
  });
  known = shape;
  return {.shape = std::move(shape)};
}

}  // namespace

// Gives 3 for -3, 0.0002 for 0 and for NaN, whose comparison is false, and 1e6 for 5e6.
float MeasureOf(float value) {
  return std::abs(value) > c_SmallestMeasure ? std::min(std::abs(value), c_WorldReach) : c_SmallestMeasure;
}

BoxShape::BoxShape(Vector3 halfExtents)
    : btBoxShape(btVector3(MeasureOf(halfExtents.x), MeasureOf(halfExtents.y), MeasureOf(halfExtents.z))) {
  setMargin(c_Margin);
}

Shape Shape::Box(Vector3 halfExtents) {
  const btVector3 measures(MeasureOf(halfExtents.x), MeasureOf(halfExtents.y), MeasureOf(halfExtents.z));
  return Shared({BOX_SHAPE_PROXYTYPE, {measures.x(), measures.y(), measures.z()}}, [&] {
    auto* box = new btBoxShape(measures);
    box->setMargin(c_Margin);
    return box;
  });
}

Shape Shape::Sphere(float radius) {
  radius = MeasureOf(radius);
  return Shared({SPHERE_SHAPE_PROXYTYPE, {radius, 0, 0}}, [&] { return new btSphereShape(radius); });
}

Shape Shape::Capsule(float radius, float height, int axis) {
  radius = MeasureOf(radius);
  // The height includes both round ends: radius 0.5 and height 2 leave 1 between their centres,
  // while height 0.6 leaves 0, a sphere.
  const float straight = std::max(0.0f, MeasureOf(height) - 2 * radius);
  // The axis is part of the key, as capsules of equal measures that lie along different axes are
  // different shapes.
  return Shared({CAPSULE_SHAPE_PROXYTYPE, {radius, straight, static_cast<float>(axis)}},
                [&]() -> btCollisionShape* {
                  if (axis == 0) return new btCapsuleShapeX(radius, straight);
                  if (axis == 2) return new btCapsuleShapeZ(radius, straight);
                  return new btCapsuleShape(radius, straight);
                });
}

Shape Shape::Triangles(std::span<const Vector3> vertices, std::span<const uint32_t> indices, Vector3 scale) {
  auto triangles = std::make_unique<TriangleData>();
  triangles->vertices.reserve(vertices.size() * 3);
  for (const Vector3 vertex : vertices) {
    const Vector3 scaled = Scale(vertex, scale);
    triangles->vertices.insert(triangles->vertices.end(), {scaled.x, scaled.y, scaled.z});
  }
  const auto inReach = [&](uint32_t index) { return IsInReach(Scale(At(vertices, index), scale)); };
  // The triangles that lie within reach, in their order.
  for (; indices.size() >= 3; indices = indices.subspan(3)) {
    // Dropped triangles leave their vertices in place, so the remaining indices need no
    // renumbering.
    if (!inReach(indices[0]) || !inReach(indices[1]) || !inReach(indices[2])) continue;
    for (size_t i = 0; i < 3; ++i) triangles->indices.push_back(static_cast<int>(indices[i]));
  }
  if (triangles->indices.empty()) return {};
  // Bullet keeps these pointers and copies nothing, so neither vector may change from here on. The
  // data lives on the heap, so moving the Shape leaves the addresses valid.
  btIndexedMesh mesh;
  mesh.m_numTriangles = Count(triangles->indices) / 3;
  mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles->indices.data());
  mesh.m_triangleIndexStride = 3 * sizeof(int);
  mesh.m_numVertices = Count(vertices);
  mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(triangles->vertices.data());
  mesh.m_vertexStride = 3 * sizeof(float);
  mesh.m_indexType = PHY_INTEGER;
  mesh.m_vertexType = PHY_FLOAT;
  triangles->array.addIndexedMesh(mesh, PHY_INTEGER);
  std::shared_ptr<btCollisionShape> shape(new btBvhTriangleMeshShape(&triangles->array, true));
  return {std::move(triangles), std::move(shape)};
}

Body::Body(Collider& collider) : m_Collider(collider) {
  // The body enters the world at the first query after this, when CatchUp builds its shape.
  WatchTriggers();
  m_Object.setUserPointer(&collider);
  MarkMoved();
}

Body::~Body() {
  Leave();
  // Otherwise the next CurrentWorld would call a destroyed body.
  if (m_Stale) std::erase(TheWorld().stale, this);
}

btCollisionWorld& Body::CurrentWorld() {
  World& world = TheWorld();
  if (world.stale.empty()) return world.world;
  for (Body* body : world.stale) Guarded([body] { body->CatchUp(); });
  world.stale.clear();
  // Moving boxes one at a time wears down the tree of moving objects; one small pass after each
  // batch keeps it fit for queries.
  world.broadphase.m_sets[0].optimizeIncremental(1);
  return world.world;
}

void Body::MarkMoved() {
  if (!std::exchange(m_Stale, true)) TheWorld().stale.push_back(this);
}

void Body::MarkReshaped() {
  m_ShapeIsStale = true;
  MarkMoved();
}

Bounds Body::bounds() const {
  // Called for its effect: the transform and shape read below are then up to date. A body outside
  // the world gives empty bounds.
  CurrentWorld();
  if (!m_Object.getBroadphaseHandle()) return {};
  btVector3 min, max;
  m_Shape.shape->getAabb(m_Object.getWorldTransform(), min, max);
  return Bounds::MinMax(FromBullet(min), FromBullet(max));
}

void Body::CatchUp() {
  m_Stale = false;
  const Transform& transform = m_Collider.transform();
  const Vector3 scale = transform.lossyScale();
  // Written as a negated <= so that a NaN scale counts as changed. The tolerance is relative: at a
  // scale of magnitude 100, a difference up to 0.001 keeps the shape.
  if (std::exchange(m_ShapeIsStale, false) || !(Distance(scale, m_Scale) <= 1e-5f * scale.magnitude())) {
    // Must come before m_Shape is replaced, which may free the shape that the object in the world
    // still points to.
    Leave();
    m_Scale = scale;
    m_Shape = m_Collider.MakeShape(scale);
    if (m_Shape.shape) m_Object.setCollisionShape(m_Shape.shape.get());
  }

  const Vector3 center = transform.TransformPoint(m_Collider.localCenter());
  // A body taken out here stays out until it is marked again and a later CatchUp finds it within
  // reach.
  if (!m_Shape.shape || !IsInReach(center)) return Leave();
  m_Object.setWorldTransform(
      ToBullet(center, m_Collider.staysUpright() ? Quaternion::identity : transform.rotation()));
  btCollisionWorld& world = TheWorld().world;
  m_Object.getBroadphaseHandle() ? world.updateSingleAabb(&m_Object) : world.addCollisionObject(&m_Object);
  // Set after the object is added, as it has no handle before. It is written on every catch-up, so
  // a new layer takes effect once the body is marked.
  m_Object.getBroadphaseHandle()->m_collisionFilterGroup = Bit(m_Collider.sceneObject().layer());
}

// Removal clears the handle, so leaving twice is harmless.
void Body::Leave() {
  if (m_Object.getBroadphaseHandle()) TheWorld().world.removeCollisionObject(&m_Object);
}

}  // namespace waystone::physics
