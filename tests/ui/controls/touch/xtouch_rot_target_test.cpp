/*
 * Calls a touch control's begin, drag and end handlers directly and checks what happens to a drawn
 * avatar and to a model's spring bone. The fixture builds a small canvas from an inline template
 * and hands the control a fake avatar whose drop event is recorded in `drops`. One pointer event
 * serves the whole gesture, so the position written for the drag step still holds when the end
 * handler picks the drop area.
 */
#include "ui/controls/touch/xtouch_rot_target.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/spring_bone.h"
#include "engine/canvas/canvas.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/reflect/describe.h"
#include "engine/render/screen.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"
#include "ui/controls/touch/drawn_avatar.h"

namespace waystone {

/// An avatar drawn in the interface, as the node avatar is to the drag.
class FakeDrawnAvatar final : public Component, public DrawnAvatar {
 public:
  Handle<RectTransform> dragArea() const override { return drawing; }
  const std::vector<Handle<RectTransform>>& dropAreas() const override { return areas; }
  Event<int>& dropEvent() override { return dropped; }

  Handle<RectTransform> drawing;
  std::vector<Handle<RectTransform>> areas;
  Event<int> dropped;
};

BINDINGS(TouchRotTargetTest) { registry.Class<FakeDrawnAvatar, Component>("Test.FakeDrawnAvatar"); }

namespace {

/// The screen is 200 pixels square, one unit a pixel: the drawing lies round (50, 150), the two drop
/// areas round (150, 150) and (150, 50).
class DrawnAvatarDrag : public testing::Test {
 protected:
  void SetUp() override {
    Screen::Resize(200, 200);
    // Positions count from the screen's centre at (100, 100): the drawing at [-50, 50] lies round
    // (50, 150) and, with size 40, covers 30 to 70 across and 130 to 170 up.
    SceneObject& screen = SceneObject::Instantiate(*test::OpenContent(test::Files{{"screen.tpl", R"({
        "layer": "UI", "Canvas": {}, "children": [
          {"name": "Surface", "size": 200, "XTouchRotTarget": {"isUIMove": true, "target": "../Model"}},
          {"name": "Model", "Animator": {}, "children": [{"name": "Hair", "SpringBone": {}}]},
          {"name": "Drawing", "size": 40, "position": [-50, 50]},
          {"name": "First", "size": 40, "position": [50, 50]},
          {"name": "Second", "size": 40, "position": [50, -50]}]})"}})
                                                        .Load<SceneObject>("screen"));
    const auto rect = [&](std::string_view name) { return screen.transform().Find(name)->asRect(); };
    drag = screen.transform().Find("Surface")->GetComponent<XTouchRotTarget>().Get();
    avatar = &screen.AddComponent<FakeDrawnAvatar>();
    avatar->drawing = rect("Drawing");
    avatar->areas = {rect("First"), rect("Second")};
    avatar->dropped.Add([this](int area) { drops.push_back(area); });
    drag->UIDrawsAvatar = {Handle<Component>(avatar)};
    spring = screen.transform().Find("Model/Hair")->GetComponent<SpringBone>().Get();
    test::RunFrames();
  }

  // Plays a whole gesture with a single move between press and release. From (50, 150) to (100,
  // 100) the delta is (50, -50).
  void Drag(Vector2 from, Vector2 to) {
    event->position = from;
    drag->OnBeginDrag(*event);
    event->delta = to - from;
    event->position = to;
    drag->OnDrag(*event);
    // Sampled between move and release, because the end handler is expected to clear the spring
    // bone's animator again.
    duringDrag = spring->dragAnimator;
    drag->OnEndDrag(*event);
  }

  XTouchRotTarget* drag = nullptr;
  FakeDrawnAvatar* avatar = nullptr;
  SpringBone* spring = nullptr;
  std::shared_ptr<PointerEventData> event = PointerEventData::Create();
  std::vector<int> drops;
  Handle<Animator> duringDrag;
};

TEST_F(DrawnAvatarDrag, DropsOnTheAreaUnderThePointerAndPutsTheDrawingBack) {
  event->position = {50, 150};
  drag->OnBeginDrag(*event);
  EXPECT_EQ(drag->curDrawAvatar.Get(), avatar);
  // The delta is not set here; the drawing is expected at the pointer's own position.
  event->position = {150, 50};
  drag->OnDrag(*event);
  EXPECT_NEAR(avatar->drawing->position().x, 150, 1e-3);
  EXPECT_NEAR(avatar->drawing->position().y, 50, 1e-3);
  drag->OnEndDrag(*event);
  // Areas are reported from one: "Second" has index 1 in `areas` and arrives as 2.
  EXPECT_EQ(drops, std::vector<int>{2});
  // Putting back means local zero, not the (-50, 50) of the template, which only a drawing that
  // was never picked up keeps.
  EXPECT_EQ(avatar->drawing->localPosition(), Vector3::zero);
  EXPECT_FALSE(drag->curDrawAvatar);
}

TEST_F(DrawnAvatarDrag, ADropOutsideEveryAreaFiresNothing) {
  // (100, 100) is outside both areas, which start at 130 across.
  Drag({50, 150}, {100, 100});
  EXPECT_TRUE(drops.empty());
  EXPECT_EQ(avatar->drawing->localPosition(), Vector3::zero);
}

TEST_F(DrawnAvatarDrag, ADragThatBeginsOffTheDrawingMovesNothing) {
  // Begins on the first area and ends on the second, so a release over an area is not enough
  // without a drawing in hand.
  Drag({150, 150}, {150, 50});
  EXPECT_TRUE(drops.empty());
  EXPECT_EQ(avatar->drawing->localPosition(), Vector3(-50, 50, 0));
}

TEST_F(DrawnAvatarDrag, AThrowingListenerIsLoggedAndTheDropCompletes) {
  // Added after the fixture's listener, so the drop is recorded before this one throws.
  avatar->dropped.Add([](int) { throw Error("the drop went wrong"); });
  Drag({50, 150}, {150, 150});
  EXPECT_EQ(drops, std::vector<int>{1});
  EXPECT_EQ(test::CountLogs("the drop went wrong"), 1);
  EXPECT_EQ(avatar->drawing->localPosition(), Vector3::zero);
}

TEST_F(DrawnAvatarDrag, LendsTheModelsAnimatorToItsSpringBonesWhileItLasts) {
  // This gesture picks up no drawing, yet the animator is still lent.
  Drag({150, 150}, {150, 50});
  EXPECT_TRUE(duringDrag);
  EXPECT_EQ(duringDrag.Get(), drag->target->GetComponent<Animator>().Get());
  EXPECT_FALSE(spring->dragAnimator);
}

}  // namespace
}  // namespace waystone
