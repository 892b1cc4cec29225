#include "features/battleground/battleground_item_renderer.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "tests/support/harness.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

// A list showing three drifting items of 100 x 100, outside the frames: the test calls the steps.
std::vector<BattlegroundItemRenderer*> ShownDrifters(XListView*& list) {
  SceneObject& screen = SceneObject::Create("Canvas");
  SceneObject& view = SceneObject::Create("List", screen.AddComponent<Canvas>().transform());
  view.AddComponent<RectTransform>().set_sizeDelta({400, 400});
  SceneObject::Create("Content", view.transform()).AddComponent<RectTransform>();
  SceneObject& item = SceneObject::Create("Item", view.transform());
  item.AddComponent<RectTransform>().set_sizeDelta({100, 100});
  item.AddComponent<BattlegroundItemRenderer>().isCollision = true;
  item.SetActive(false);
  list = &view.AddComponent<XListView>();
  list->set_itemTemplate(item);
  list->set_dataCount(3);
  test::RunFrames(2);
  std::vector<BattlegroundItemRenderer*> drifters;
  for (const auto& [index, shown] : list->listItems()) {
    auto& each = *shown->sceneObject()->GetComponent<BattlegroundItemRenderer>();
    each.SetListView(list);
    each.speed = 0;
    each.radius = 100;
    drifters.push_back(&each);
  }
  screen.SetActive(false);
  return drifters;
}

void Place(BattlegroundItemRenderer& drifter, float x) { drifter.transform().set_localPosition({x, 0, 0}); }

// The drifters of a list are resolved once for many steps; one destroyed in between, by a callback
// of the same frame or after its storage is gone, must not be met again.
TEST(BattlegroundItemRenderer, ADrifterDestroyedSinceTheListWasResolvedIsNotMet) {
  XListView* list = nullptr;
  const std::vector<BattlegroundItemRenderer*> drifters = ShownDrifters(list);
  ASSERT_EQ(drifters.size(), 3u);
  BattlegroundItemRenderer& mover = *drifters[0];
  BattlegroundItemRenderer& first = *drifters[1];
  BattlegroundItemRenderer& second = *drifters[2];
  mover.isPlay = true;

  const auto step = [&](float expectedX) {
    mover.set_Dir({1, 0});
    Place(mover, 0);
    mover.Collide();
    EXPECT_NEAR(mover.transform().localPosition().x, expectedX, 1e-4f);
  };
  Place(first, 80);
  Place(second, 500);
  step(-20);

  // Destroyed by a callback in the same frame: its storage lasts, but it is no longer there.
  first.sceneObject().DestroyImmediate();
  ASSERT_EQ(list->listItems().size(), 3u);
  step(0);

  // Its storage freed, as at a frame's end, and the other one in its place.
  Object::FreeDestroyed();
  Place(second, 80);
  step(-20);
}

}  // namespace
}  // namespace waystone
