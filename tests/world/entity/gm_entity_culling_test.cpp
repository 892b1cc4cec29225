/*
 * Checks that a culling group's verdict reaches an entity's visibility flags and distance band,
 * and that the two stay in step when the entity is released and set up again, or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "tests/support/harness.h"
#include "world/entity/gm_entity.h"

namespace waystone {
namespace {

struct Fixture {
  Fixture() {
    Screen::Resize(16, 16);
    group.set_targetCamera(group.sceneObject().AddComponent<Camera>());
    // At distance 2 the entity is under the first limit and gets band 0; at 7 it is between 5 and
    // 10 and gets band 1.
    group.set_distances({5, 10});
    entity->SetBaseData(1, 3, &SceneObject::Create("Npc"));
    // Clears the `MaxCount` flag that set-up leaves in `visibleTag`; otherwise the tag could not
    // reach 0.
    entity->SetVisible(GMEntity::EntityVisibleTag::MaxCount, true);
    group.AddCullingObject(*entity);
  }
  void StandAt(float z) {
    entity->SetPosition(0, 0, z);
    entity->Update(0.1f);
    test::RunFrames();
  }
  XCullingGroup& group = SceneObject::Create("group").AddComponent<XCullingGroup>();
  std::shared_ptr<GMEntity> entity = std::make_shared<GMEntity>();
};

TEST(GMEntityCulling, TheGroupShowsAndHidesTheEntityAndReportsItsBand) {
  Fixture world;
  world.StandAt(7);
  EXPECT_TRUE(world.entity->cullingVisible);
  EXPECT_EQ(world.entity->visibleTag, 0);
  EXPECT_EQ(world.entity->cullingLod, 1);
  world.StandAt(-3);
  EXPECT_FALSE(world.entity->cullingVisible);
  EXPECT_EQ(world.entity->visibleTag, static_cast<int>(GMEntity::EntityVisibleTag::Culling));
}

TEST(GMEntityCulling, ACachedEntityTakesTheGroupsVerdictAtOnce) {
  Fixture world;
  world.StandAt(2);
  world.entity->Release();
  world.entity->SetPosition(0, 0, 2);
  world.entity->SetBaseData(1, 3, world.entity->sceneObject());
  // No frame has run since the set-up, so the missing `Culling` flag and the band come from the
  // group at once.
  EXPECT_EQ(world.entity->visibleTag, static_cast<int>(GMEntity::EntityVisibleTag::MaxCount));
  EXPECT_EQ(world.entity->cullingLod, 0);
}

TEST(GMEntityCulling, AnEntityThatEndsInsideTheGroupLeavesIt) {
  Fixture world;
  world.StandAt(2);
  world.entity.reset();
  // The group must not reach the object that is gone.
  EXPECT_EQ(world.group.GetCullingObjectByIndex(1), nullptr);
  test::RunFrames();
}

}  // namespace
}  // namespace waystone
