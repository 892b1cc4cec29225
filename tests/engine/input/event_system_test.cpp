/*
 * Drives the event system with simulated mouse and finger input and checks which handlers are
 * called, and in what order. Handler components append "object.what " to the shared g_Heard, and
 * Heard() hands that text over and empties it, so a check sees just what came since the one
 * before. The fixture lays a 100 wide item over its parent, a 200 wide list, each with an Area
 * that answers raycasts. A test adds the handlers it needs, plays the input and compares the text.
 */
#include "engine/input/events/event_system.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/input.h"

namespace waystone {
namespace {

using namespace test;

std::string g_Heard;

// The exchange empties the text as it is read, and Trim drops the space that Hear leaves after the
// last entry.
std::string Heard() { return std::string(Trim(std::exchange(g_Heard, ""))); }
void Hear(const Component& who, std::string_view what) { g_Heard += Format("{0}.{1} ", who.name(), what); }

/// Makes its object hittable in a rectangle of the screen.
struct Area : Component, Raycaster {
  Rect rect;
  int order = 0;

  void OnEnable() override { Enlist(); }
  void OnDisable() override { Delist(); }
  void Raycast(Vector2 point, std::vector<RaycastResult>& hits) override {
    if (!rect.Contains(point)) return;
    hits.emplace_back().sceneObject = sceneObject();
    hits.back().sortingOrder = order;
  }
};

std::string ButtonName(const PointerEventData& event) {
  // The left button adds nothing, so its click reads "click1" where the right one's reads
  // "click1R". A button beyond the three makes at() throw.
  constexpr std::array<std::string_view, 3> c_Names{"", "R", "M"};
  return std::string(c_Names.at(static_cast<size_t>(event.button)));
}

struct Clicks : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  Callback<void()> onDown;

  void OnPointerDown(PointerEventData&) override {
    Hear(*this, "down");
    // Runs after the note, so a callback that throws or destroys the object still leaves its
    // "down" in the text.
    onDown();
  }
  void OnPointerUp(PointerEventData&) override { Hear(*this, "up"); }
  void OnPointerClick(PointerEventData& event) override {
    Hear(*this, Format("click{0}{1}", event.clickCount, ButtonName(event)));
  }
};

struct Drags : Component, BeginDragHandler, DragHandler, EndDragHandler {
  void OnBeginDrag(PointerEventData& event) override { Hear(*this, "begin" + ButtonName(event)); }
  // Mouse buttons show up here with negative ids, -1 for left, -2 for right and -3 for middle,
  // while a finger keeps its own number.
  void OnDrag(PointerEventData& event) override { Hear(*this, Format("drag{0}", event.pointerId)); }
  void OnEndDrag(PointerEventData&) override { Hear(*this, "end"); }
};

struct Hovers : Component, PointerEnterHandler, PointerExitHandler {
  void OnPointerEnter(PointerEventData&) override { Hear(*this, "enter"); }
  void OnPointerExit(PointerEventData&) override { Hear(*this, "exit"); }
};

class PointerEvents : public testing::Test {
 protected:
  static SceneObject& Make(std::string name, Rect rect, int order, Handle<Transform> parent = nullptr) {
    Area& area = SceneObject::Create(std::move(name), parent).AddComponent<Area>();
    area.rect = rect;
    area.order = order;
    return area.sceneObject();
  }

  EventSystem& system = SceneObject::Create("events").AddComponent<EventSystem>();
  SceneObject& list = Make("list", {0, 0, 200, 200}, 0);
  // Declared after list, because members are initialised in that order and this one needs list's
  // transform.
  SceneObject& item = Make("item", {0, 0, 100, 100}, 1, list.transform());
};

TEST_F(PointerEvents, ClicksCountUpAndNeedTheSameHandlerAtBothEnds) {
  item.AddComponent<Clicks>();
  Tap(50, 50);
  Tap(50, 50);
  EXPECT_EQ(Heard(), "item.down item.up item.click1 item.down item.up item.click2");
  // A second's wait ends the run of clicks, so the next tap counts from 1 again instead of
  // reaching 3.
  RunSeconds(1);
  Tap(50, 50);
  // Pressed on the item but released at 150, where just the list lies: the item hears its up and
  // gets no click.
  Drag(50, 50, 150, 150);
  EXPECT_EQ(Heard(), "item.down item.up item.click1 item.down item.up");
}

TEST_F(PointerEvents, ADragGoesToAllHandlersOfTheNearestObjectAndTakesThePressAway) {
  item.AddComponent<Clicks>();
  list.AddComponent<Drags>();
  list.AddComponent<Drags>();
  // Five pixels are too few to begin a drag, so this is still a click.
  Drag(50, 50, 55, 50);
  EXPECT_EQ(Heard(), "item.down item.up item.click1");
  // The item has no drag handler, so the drag goes up to the list. The item then gets its up
  // early, right after the begin, and no click on release.
  Drag(50, 50, 80, 50, 1);
  EXPECT_EQ(Heard(), "item.down list.begin list.begin item.up list.drag-1 list.drag-1 list.end list.end");
}

TEST_F(PointerEvents, ReleaseSendsUpClickAndEndInThatOrderAndACancelledFingerDoesNotClick) {
  item.AddComponent<Clicks>();
  item.AddComponent<Drags>();
  // Here the pressed object is also the dragged one, so it keeps its press and is still clicked
  // when the drag ends.
  Drag(50, 50, 80, 50, 1);
  EXPECT_EQ(Heard(), "item.down item.begin item.drag-1 item.up item.click1 item.end");

  Finger(0, TouchPhase::Began, 10, 10);
  Finger(1, TouchPhase::Began, 20, 20);
  Finger(1, TouchPhase::Moved, 60, 20);
  Finger(0, TouchPhase::Canceled, 10, 10);
  EXPECT_EQ(Heard(), "item.down item.down item.begin item.drag1 item.up");
  // Finger 1 is still down and dragging. Switching the system off must close both, with an up and
  // an end but no click.
  system.set_enabled(false);
  EXPECT_EQ(Heard(), "item.up item.end");
}

TEST_F(PointerEvents, RightAndMiddleButtonsClickAndDragAsTheLeftDoes) {
  item.AddComponent<Clicks>();
  item.AddComponent<Drags>();
  for (const int button : {1, 2}) {
    Tap(50, 50, button);
    // Follows the tap at once, so its release counts as click 2. The count does not carry over to
    // the other button: the middle one starts at click1M.
    Press(50, 50, button);
    MoveTo(60, 50);
    MoveTo(80, 50);
    Release(button);
  }
  EXPECT_EQ(
      Heard(),
      "item.down item.up item.click1R item.down item.beginR item.drag-2 item.drag-2 item.up item.click2R "
      "item.end item.down item.up item.click1M item.down item.beginM item.drag-3 item.drag-3 item.up "
      "item.click2M item.end");
}

TEST_F(PointerEvents, HoveringReachesParentsOnce) {
  item.AddComponent<Hovers>();
  list.AddComponent<Hovers>();
  MoveTo(50, 50);
  // Leaves the item but not the list, so the list hears neither an exit nor a second enter.
  MoveTo(150, 150);
  EXPECT_TRUE(system.IsPointerOverSceneObject());
  // Pointer 0 is the first touch, which the mouse stands for just while its left button is down.
  EXPECT_FALSE(system.IsPointerOverSceneObject(0));
  Press(150, 150);
  EXPECT_TRUE(system.IsPointerOverSceneObject(0));
  MoveTo(300, 300);
  EXPECT_FALSE(system.IsPointerOverSceneObject());
  EXPECT_EQ(Heard(), "item.enter list.enter item.exit list.exit");
  // The item has the higher sorting order and comes first, which puts the list at index 1.
  EXPECT_EQ(EventSystem::RaycastAll({50, 50}).at(1).sceneObject, &list);
}

TEST_F(PointerEvents, AHandlerMayFailOrDestroyItsObject) {
  item.AddComponent<Clicks>().onDown = [] { throw Error("broken handler"); };
  // Destroying the list takes its child, the item, along, so the third handler hears no down and
  // nobody hears an up. The error before it is logged and does not stop the second handler.
  item.AddComponent<Clicks>().onDown = [this] { list.DestroyImmediate(); };
  item.AddComponent<Clicks>();
  Tap(50, 50);
  EXPECT_EQ(Heard(), "item.down item.down");
  EXPECT_EQ(CountLogs("broken handler"), 1);
}

}  // namespace
}  // namespace waystone
