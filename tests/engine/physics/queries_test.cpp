/*
 * Places colliders along known lines and checks what ray, sphere, capsule and overlap queries
 * report: how many hits, in what order, at what distance and on which object. With a box on the z
 * axis, an expected distance is the box's centre less half its size, less the radius of the shape
 * that is swept. Further tests cover the layer matrix, a scaled mesh, and colliders that are
 * resized or destroyed. The counts are taken over the whole scene, so a test needs to start
 * without the colliders of another.
 */
#include <gtest/gtest.h>

#include "engine/objects/asset.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh.h"

namespace waystone {
namespace {

// The name drops the fraction of `z`, so 5.0 gives "box 5", which a test compares. The size stays
// the default of one unit a side, which the expected distances rest on.
BoxCollider& BoxAt(float z) {
  BoxCollider& box = SceneObject::Create(Format("box {0}", static_cast<int>(z))).AddComponent<BoxCollider>();
  box.transform().set_position({0, 0, z});
  return box;
}

TEST(PhysicsQueries, AFixedRoomKeepsTheNearestHitsInOrder) {
  // Made out of order, so that the order of creation cannot pass for the order of distance.
  for (const float z : {9.0f, 3.0f, 12.0f, 6.0f}) BoxAt(z);
  const Ray ahead({0, 0, 0}, Vector3::forward);
  std::array<RaycastHit, 2> room;
  // Four boxes lie ahead but there is room for two: the result counts what was written, and the
  // boxes at 3 and 6 stay, with front faces at 2.5 and 5.5.
  ASSERT_EQ(Physics::RaycastNonAlloc(ahead, room), 2);
  EXPECT_NEAR(room[0].distance, 2.5f, 1e-3f);
  EXPECT_NEAR(room[1].distance, 5.5f, 1e-3f);
  // Within 7 the sphere meets two boxes, the first at 3 - 0.5 - 0.25 = 2.25. The one at 9 would
  // come at 8.25.
  ASSERT_EQ(Physics::SphereCastNonAlloc(ahead, 0.25f, room, 7), 2);
  EXPECT_NEAR(room[0].distance, 2.25f, 1e-3f);
  EXPECT_EQ(Physics::RaycastNonAlloc(ahead, std::span<RaycastHit>()), 0);

  std::array<Handle<Collider>, 1> touching;
  // The sphere reaches from 5.5 to 9.5 and so touches the boxes at 6 and 9, yet one slot gives a
  // count of 1.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 7.5f}, 2, touching), 1);
  EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({0, 0, 3}, {0, 0, 12}, 0.1f, touching), 1);
}

TEST(PhysicsQueries, ASweepPassesThroughWhatItStartsInButAllHitsReportIt) {
  BoxAt(0).set_size({2, 2, 2});
  BoxAt(5);
  const Ray ahead({0, 0, 0}, Vector3::forward);
  // The capsule starts within the box at 0, which spans -1 to 1, so the single hit is the box
  // beyond it.
  EXPECT_EQ(Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.3f, Vector3::forward)->collider->name(),
            "box 5");
  const std::vector<RaycastHit> all =
      Physics::CapsuleCastAll({0, -0.5f, 0}, {0, 0.5f, 0}, 0.3f, Vector3::forward);
  ASSERT_EQ(all.size(), 2u);
  // The box that the sweep starts in comes first, at distance 0; the next is at 5 - 0.5 - 0.3 =
  // 4.2.
  EXPECT_EQ(all[0].distance, 0);
  EXPECT_NEAR(all[1].distance, 4.2f, 1e-3f);

  // Resting on the box, it stops at once.
  const std::optional<RaycastHit> resting = Physics::SphereCast(Ray({0, 1.5f, 0}, Vector3::down), 0.5f);
  // The sphere's lowest point, 1.5 - 0.5, is level with the box's top at 1: touching is a hit, not
  // a start inside.
  ASSERT_TRUE(resting);
  EXPECT_EQ(resting->collider->name(), "box 0");
  EXPECT_NEAR(resting->distance, 0, 1e-3f);
}

TEST(PhysicsQueries, TheLayerMatrixIsSymmetricAndRefusesUnknownLayers) {
  Physics::IgnoreLayerCollision(3, 7);
  // Set as 3 and 7, read as 7 and 3: a pair has one state, whichever layer is named first.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
  EXPECT_EQ(Physics::GetLayerCollisionMask(3), ~Bit(7));
  Physics::IgnoreLayerCollision(7, 3, false);
  EXPECT_EQ(Physics::GetLayerCollisionMask(3), Physics::c_AllLayers);
  // Layers run from 0 to 31, and both setting and reading refuse a number outside them.
  EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), Error);
  EXPECT_THROW(Physics::GetIgnoreLayerCollision(0, -1), Error);
}

TEST(PhysicsQueries, AMeshIsHitOnItsScaledTrianglesAndATriangleBeyondReachIsLeftOut) {
  // Two triangles sharing an edge make a square from 0 to 1; a third reaches far beyond the world.
  const Ref<Mesh> mesh = MakeAsset<Mesh>();
  const std::vector<Vector3> vertices{{0, 0, 0}, {0, 0, 1}, {1, 0, 1},   {1, 0, 0},
                                      {3, 0, 0}, {3, 0, 1}, {2e6f, 0, 0}};
  const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3, 4, 5, 6};
  mesh->set_vertices(vertices);
  mesh->SetIndices(indices);
  SceneObject& floor = SceneObject::Create("floor");
  floor.transform().set_localScale({2, 1, 2});
  floor.AddComponent<MeshCollider>().set_sharedMesh(mesh.Get());
  // The scale doubles x and z, so the square covers 0 to 2: 1.5 is hit and 2.1 is not. The point
  // at x 7 lies over the third triangle, which would begin at x 6 if it were kept.
  for (const auto& [x, z, hit] : std::vector<std::tuple<float, float, bool>>{{0.5f, 0.5f, true},
                                                                             {1.5f, 1.5f, true},
                                                                             {1.9f, 0.2f, true},
                                                                             {2.1f, 1.0f, false},
                                                                             {7, 0.5f, false}}) {
    const std::optional<RaycastHit> down = Physics::Raycast(Ray({x, 5, z}, Vector3::down), 10);
    EXPECT_EQ(down.has_value(), hit) << x << ", " << z;
    if (down) EXPECT_NEAR(down->distance, 5, 1e-3f) << x << ", " << z;
  }
}

TEST(PhysicsQueries, CollidersOfOneFormAndSizeStayApartWhenOneChangesOrGoes) {
  BoxCollider& near = BoxAt(3);
  BoxCollider& far = BoxAt(9);
  far.set_size({4, 4, 4});
  EXPECT_NEAR(near.bounds().extents.z, 0.5f, 1e-3f);
  EXPECT_NEAR(far.bounds().extents.z, 2, 1e-3f);

  near.DestroyImmediate();
  // `far` takes the size that the destroyed box had, and `again` starts with that size too;
  // growing `again` afterwards must leave `far` as it is.
  far.set_size(Vector3::one);
  BoxCollider& again = BoxAt(6);
  const Ray ahead({0, 0, 0}, Vector3::forward);
  EXPECT_NEAR(Physics::Raycast(ahead)->distance, 5.5f, 1e-3f);
  again.set_size({2, 2, 2});
  EXPECT_NEAR(far.bounds().extents.z, 0.5f, 1e-3f);
  // The front face has moved from 6 - 0.5 to 6 - 1.
  EXPECT_NEAR(Physics::Raycast(ahead)->distance, 5, 1e-3f);

  // Capsules of one radius and height that lie along other axes, and a sphere of their radius.
  std::vector<Bounds> bounds;
  for (const int axis : {0, 1, 2}) {
    CapsuleCollider& capsule = SceneObject::Create("capsule").AddComponent<CapsuleCollider>();
    capsule.set_direction(axis);
    bounds.push_back(capsule.bounds());
  }
  bounds.push_back(SceneObject::Create("sphere").AddComponent<SphereCollider>().bounds());
  // Each row gives an index into `bounds` and the half extents expected there: 1 along the
  // capsule's own axis and 0.5 across it, then 0.5 all round for the sphere.
  for (const auto& [index, extents] : std::vector<std::pair<size_t, Vector3>>{
           {0, {1, 0.5f, 0.5f}}, {1, {0.5f, 1, 0.5f}}, {2, {0.5f, 0.5f, 1}}, {3, {0.5f, 0.5f, 0.5f}}}) {
    EXPECT_NEAR(Distance(bounds[index].extents, extents), 0, 1e-3f) << index;
  }
}

}  // namespace
}  // namespace waystone
