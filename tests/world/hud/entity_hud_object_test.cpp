/*
 * Checks how display ids wrap and skip, and that a display without a view or an entity accepts
 * calls and merely keeps the values it is given.
 */
#include "world/hud/entity_hud_object.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/harness.h"

namespace waystone {
namespace {

TEST(EntityHUDObject, TheIdCounterWrapsToNegativeIdsAndNeverHandsOutMinusOne) {
  int& counter = EntityHUDObject::guidCounter();
  // The counter is shared by all displays, so it is restored at the end.
  const int saved = counter;
  counter = INT_MAX - 1;
  EXPECT_EQ(EntityHUDObject::GetGUID(), INT_MAX);
  EXPECT_EQ(EntityHUDObject::GetGUID(), INT_MIN);
  counter = -3;
  EntityHUDObject first("hp.tpl", 0, 7);
  EntityHUDObject second("hp.tpl", 0, 8);
  // From -3 the next id is -2; -1 is then passed over, which gives 0.
  EXPECT_EQ(first.guid, -2);
  EXPECT_EQ(second.guid, 0);
  EXPECT_EQ(first.sceneObject->name(), "7");
  first.Dispose();
  second.Dispose();
  counter = saved;
}

TEST(EntityHUDObject, OperationsWithoutAViewOrEntityDoNothing) {
  EntityHUDObject hud("hp.tpl", 0, 12345);
  hud.SetDistancetxt("label");
  hud.SetNodeAlpha("bar", 0.5f);
  hud.SetNodeFade("bar", 0, 1);
  hud.SetFadeAnim(0.2f, 1);
  hud.SetRadius(110);
  hud.SethpBarValue(0.5f, false);
  hud.Update();
  hud.UpdatePosition();
  hud.CalculateDistance2();
  EXPECT_EQ(hud.hpValue, 0.5f);
  EXPECT_EQ(hud.radius, 110);
  // Hidden by the budget, the display keeps its load for a later turn.
  hud.LoadAsset();
  EXPECT_TRUE(hud.isNeedLoad);
  // Disposed twice on purpose: the second call must do nothing.
  hud.Dispose();
  hud.Dispose();
  test::RunFrames();
}

}  // namespace
}  // namespace waystone
