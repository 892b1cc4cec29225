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

TEST(XCullingGroup, GivesOutSlotsRoundTheCursorUntilItIsFull) {
  XCullingGroup& group = SceneObject::Create("group").AddComponent<XCullingGroup>();
  std::vector<Culled> objects(XCullingGroup::m_CapacitySize + 1);
  for (Culled& object : objects) group.AddCullingObject(object);
  EXPECT_EQ(group.GetCullingObjectByIndex(1), &objects[0]);
  EXPECT_EQ(group.GetCullingObjectByIndex(0), &objects[511]);
  EXPECT_EQ(test::CountLogs("Sapce() failed"), 1);

  group.RemoveCullingObject(objects[99]);
  group.AddCullingObject(objects.back());
  EXPECT_EQ(group.GetCullingObjectByIndex(100), &objects.back());
  EXPECT_EQ(group.GetDistance(objects[99]), -1);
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
