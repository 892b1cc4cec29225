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
  std::vector<Culled> objects(2 * XCullingGroup::m_CapacitySize + 2);
  for (int i = 0; i < XCullingGroup::m_CapacitySize; ++i) group.AddCullingObject(objects[i]);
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
  group.RemoveCullingObject(objects[40]);
  EXPECT_EQ(group.cullingGroup()->spheres[40].position, Vector3(0, -999999, 0));
  EXPECT_EQ(group.GetDistance(objects[99]), -1);
  for (int i = 514; i < 1024; ++i) group.AddCullingObject(objects[i]);
  EXPECT_EQ(group.GetCullingObjectByIndex(1023), &objects[1023]);
  group.AddCullingObject(objects[1024]);
  group.AddCullingObject(objects[1025]);
  EXPECT_EQ(group.GetCullingObjectByIndex(41), &objects[1024]);
  EXPECT_EQ(group.GetCullingObjectByIndex(100), &objects[1025]);
  EXPECT_EQ(group.capacity(), 1024);
  EXPECT_EQ(test::CountLogs("XCullingGroup::"), 1) << "only the look-up of the removed object";
}

TEST(XCullingGroup, ReportsVisibilityAndBandsAndSurvivesRemovalInACallback) {
  Screen::Resize(16, 16);
  XCullingGroup& group = SceneObject::Create("group").AddComponent<XCullingGroup>();
  group.set_targetCamera(group.sceneObject().AddComponent<Camera>());
  Culled object;
  group.onVisibleEvent = [&](XCullingGroup::ICulling& changed, bool visible) {
    object.trace += "event ";
    if (!visible) group.RemoveCullingObject(changed);
  };
  group.AddCullingObject(object);
  for (const float z : {4.0f, 6.0f, -3.0f}) {
    group.UpdateBoundingSphere(object, {0, 0, z}, 0.1f);
    test::RunFrames();
  }
  EXPECT_EQ(object.trace, "seen event 1/3 2/3 unseen event ");
}

}  // namespace
}  // namespace waystone
