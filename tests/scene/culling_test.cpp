/*
 * Checks culling at two levels: the slots and callbacks of XCullingGroup, and the verdicts of the
 * CullingGroup beneath it. Culled writes its callbacks into one string, so a test compares the
 * events and their order at once. Where verdicts matter, the spheres are placed first, then a
 * frame runs, and then the result is read.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "scene/culling/xculling_group.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

struct Culled final : XCullingGroup::ICulling {
  void OnXCullingVisible(bool visible) override { trace += visible ? "seen " : "unseen "; }
  void OnXCullingDistance(int lod, int lodMax) override { trace += Format("{0}/{1} ", lod, lodMax); }
  std::string ToString() const override { return "culled"; }
  std::string trace;
};

TEST(XCullingGroup, GivesOutSlotsRoundTheCursorAndGrowsWhenItIsFull) {
  XCullingGroup& group = SceneObject::Create("group").AddComponent<XCullingGroup>();
  // With a capacity of 512 this makes 1027 objects, the last at index 1026. The vector is sized
  // once because the group refers to its elements by address, and growing it would move them.
  std::vector<Culled> objects(2 * XCullingGroup::m_CapacitySize + 3);
  for (int i = 0; i < XCullingGroup::m_CapacitySize; ++i) group.AddCullingObject(objects[i]);
  // The cursor moves on before a slot is given out: the first object gets slot 1, the 511th gets
  // slot 511, and the 512th comes round to slot 0.
  EXPECT_EQ(group.GetCullingObjectByIndex(1), &objects[0]);
  EXPECT_EQ(group.GetCullingObjectByIndex(511), &objects[510]);
  EXPECT_EQ(group.GetCullingObjectByIndex(0), &objects[511]);

  // Full: the slots double, and the next ones follow on from the old last.
  group.AddCullingObject(objects[512]);
  group.AddCullingObject(objects[513]);
  EXPECT_EQ(group.capacity(), 1024);
  EXPECT_EQ(group.GetCullingObjectByIndex(512), &objects[512]);
  EXPECT_EQ(group.GetCullingObjectByIndex(513), &objects[513]);
  EXPECT_EQ(group.cullingGroup()->spheres.size(), 1024U);
  group.UpdateBoundingSphere(objects[513], {1, 2, 3}, 4);
  EXPECT_EQ(group.cullingGroup()->spheres[513].position, Vector3(1, 2, 3));

  // A removed slot is the lowest free one for an object whose cursor slot is taken.
  group.RemoveCullingObject(objects[99]);
  // From the first round, object 99 sits in slot 100 and object 40 in slot 41. The higher slot is
  // freed first, so that the re-use further down shows that the slot's number decides, not the
  // order of removal.
  group.RemoveCullingObject(objects[40]);
  EXPECT_EQ(group.cullingGroup()->spheres[40].position, Vector3(0, -999999, 0));
  // An object without a slot has the distance -1. This look-up also writes the single log line
  // counted at the end.
  EXPECT_EQ(group.GetDistance(objects[99]), -1);
  // These 510 objects fill slots 514 to 1023, so that 41 and 100 are the last free ones.
  for (int i = 514; i < 1024; ++i) group.AddCullingObject(objects[i]);
  EXPECT_EQ(group.GetCullingObjectByIndex(1023), &objects[1023]);
  // The cursor comes round to slot 0, which is taken, so the object goes to 41 and the next one to
  // 100, without growing.
  group.AddCullingObject(objects[1024]);
  group.AddCullingObject(objects[1025]);
  EXPECT_EQ(group.GetCullingObjectByIndex(41), &objects[1024]);
  EXPECT_EQ(group.GetCullingObjectByIndex(100), &objects[1025]);
  EXPECT_EQ(group.capacity(), 1024);
  // Full again: another step of 512, not a doubling, so few spheres stand parked.
  group.AddCullingObject(objects[1026]);
  EXPECT_EQ(group.capacity(), 1536);
  EXPECT_EQ(group.cullingGroup()->spheres.size(), 1536U);
  // The first slot of the added step, as slots 0 to 1023 are all taken.
  EXPECT_EQ(group.GetCullingObjectByIndex(1024), &objects[1026]);
  EXPECT_EQ(group.cullingGroup()->spheres[1535].position, Vector3(0, -999999, 0));
  EXPECT_EQ(test::CountLogs("XCullingGroup::"), 1) << "only the look-up of the removed object";
}

TEST(XCullingGroup, ReportsVisibilityAndBandsAndSurvivesRemovalInACallback) {
  Screen::Resize(16, 16);
  XCullingGroup& group = SceneObject::Create("group").AddComponent<XCullingGroup>();
  group.set_targetCamera(group.sceneObject().AddComponent<Camera>());
  Culled object;
  group.onVisibleEvent = [&](XCullingGroup::ICulling& changed, bool visible) {
    object.trace += "event ";
    // Removes the object while the group is still reporting on it, so the group must not go on
    // using the slot after this event.
    if (!visible) group.RemoveCullingObject(changed);
  };
  group.AddCullingObject(object);
  for (const float z : {4.0f, 6.0f, -3.0f}) {
    group.UpdateBoundingSphere(object, {0, 0, z}, 0.1f);
    test::RunFrames();
  }
  // At z 4 the object hears that it is seen, then the group's event fires, then band 1 of 3 is
  // reported. At 6 just the band changes. At -3 it is behind the camera, and after the removal in
  // the event no further band is reported.
  EXPECT_EQ(object.trace, "seen event 1/3 2/3 unseen event ");
}

// The group's verdicts are the frustum's own test and the first band whose limit lies beyond the
// sphere's surface, for spheres on either side of every plane and limit, and on them.
TEST(CullingGroup, GivesTheVerdictsOfTheFrustumAndTheBands) {
  Screen::Resize(16, 16);
  Camera& camera = SceneObject::Create("eye").AddComponent<Camera>();
  camera.transform().set_position({1, 2, -3});
  camera.transform().LookAt({0, 0, 10});
  // Rising limits, none, unsorted and repeated ones. With 5, 3, 8 a distance of 4 gives band 0,
  // and band 1 can't occur, since what isn't below 5 isn't below 3 either.
  for (const std::vector<float>& limits : {std::vector<float>{2, 5, 10}, {}, {5, 3, 8}, {4, 4}}) {
    const std::shared_ptr<CullingGroup> group = CullingGroup::Create();
    group->targetCamera = camera;
    group->boundingDistances = limits;
    for (int x = -24; x <= 24; x += 3) {
      for (int y = -12; y <= 12; y += 4) {
        for (int z = -6; z <= 36; z += 2) {
          // Halved whole numbers are exact in a float, so spheres can lie right on a limit. `& 3`
          // gives 0 to 3 for negative sums too, where `%` would not: a sum of -1 gives 3 and so a
          // radius of 1.5.
          group->spheres.push_back({Vector3(x, y, z) * 0.5f, static_cast<float>((x + y + z) & 3) * 0.5f});
        }
      }
    }
    // Lies where XCullingGroup parks the spheres of its free slots.
    group->spheres.push_back({{0, -999999, 0}, 1});
    test::RunFrames();
    const Frustum frustum = camera.frustum();
    const Vector3 eye = camera.transform().position();
    int seen = 0;
    for (int index = 0; index < Count(group->spheres); ++index) {
      const BoundingSphere& sphere = group->spheres[index];
      const float distance = Distance(sphere.position, eye) - sphere.radius;
      // With no limit beyond the surface, the band is the number of limits. For 2, 5, 10 a
      // distance of 6 gives band 2, exactly 5 also gives 2, and 12 gives 3.
      const int band = static_cast<int>(
          std::ranges::find_if(limits, [&](float end) { return distance < end; }) - limits.begin());
      // Past the last limit a sphere is hidden even inside the frustum. An empty list needs its
      // own test, because band 0 is not below a count of 0 and everything would be hidden.
      const bool visible =
          (limits.empty() || band < Count(limits)) && frustum.Intersects(sphere.position, sphere.radius);
      ASSERT_EQ(group->GetDistance(index), band) << index;
      ASSERT_EQ(group->IsVisible(index), visible) << index;
      seen += visible;
    }
    // Both verdicts must occur for each set of limits, or the comparisons above could pass with a
    // group that gives one answer to everything.
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, Count(group->spheres));
  }
}

}  // namespace
}  // namespace waystone
