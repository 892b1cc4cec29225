/*
 * Drives device components frame by frame through the harness and checks what their static
 * callbacks receive. The callbacks belong to the class while the instance lives in a scene object,
 * so a test sets them without going through that object. Idle time, focus and screen size are
 * changed by the test, and each expectation depends on the frames run before it.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/device/device_events.h"
#include "engine/objects/destruction.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/render/screen.h"
#include "platform/device/devices_component.h"
#include "platform/device/screen_orientation_component.h"
#include "tests/support/harness.h"
#include "tests/support/input.h"

namespace waystone {
namespace {

using State = DevicesComponent::DevicesState;
using testing::ElementsAre;

TEST(DevicesComponent, ReportsIdlenessOnlyWhileSomeoneListens) {
  SceneObject::Create("devices").AddComponent<DevicesComponent>();
  test::RunSeconds(25);  // no callback: the state stays
  std::vector<State> states;
  DevicesComponent::onDoAction = [&](State state) { states.push_back(state); };
  test::RunFrames(1);
  EXPECT_THAT(states, ElementsAre(State::PowerSave1, State::PowerSave2));  // both in one frame

  // The press brings None and starts the idle count again: 9.8 seconds later nothing new is
  // reported, 0.4 more makes 10.2 and brings PowerSave1, and ten further seconds bring PowerSave2.
  test::Press(5, 5);
  test::RunFrames(1);
  test::Release();
  test::RunSeconds(9.8f);
  EXPECT_THAT(states, ElementsAre(State::PowerSave1, State::PowerSave2, State::None));
  test::RunSeconds(0.4f);
  EXPECT_EQ(states.back(), State::PowerSave1);
  test::RunSeconds(10);
  EXPECT_THAT(states, ElementsAre(State::PowerSave1, State::PowerSave2, State::None, State::PowerSave1,
                                  State::PowerSave2));
}

TEST(DevicesComponent, PassesOnLowMemoryNetworkAndFocus) {
  Frame::SetFocused(false);  // lost before the component came, so it saw no loss
  DevicesComponent& devices = SceneObject::Create("devices").AddComponent<DevicesComponent>();
  test::RunFrames(1);
  int lowMemory = 0;
  int network = 0;
  DevicesComponent::onLowMemory = [&] { ++lowMemory; };
  DevicesComponent::onNetworkReachability = [&] { ++network; };
  // Low memory is passed on within the call itself, so no frame is run before the check.
  DeviceEvents::ReportLowMemory();
  EXPECT_EQ(lowMemory, 1);

  Device::set_reachability(Reachability::Carrier);
  while (Time::frameCount() % 60 != 59) test::RunFrames(1);
  // The loop stopped at a remainder of 59, so the change has been set but no frame that looks at
  // it has come yet.
  EXPECT_EQ(network, 0);
  test::RunFrames(1);  // on the next multiple of 60
  EXPECT_EQ(network, 1);

  // The first return without a loss counts from the start.
  Frame::SetFocused(true);
  EXPECT_NEAR(DevicesComponent::leaveFocusTime, Time::realTime(), 0.01f);
  Frame::SetFocused(false);
  test::RunSeconds(2);
  Frame::SetFocused(true);
  EXPECT_NEAR(DevicesComponent::leaveFocusTime, 2, 0.05f);

  // Disabled, it lets go of the callbacks; destroyed, it hears no more.
  devices.set_enabled(false);
  EXPECT_FALSE(DevicesComponent::onLowMemory);
  // Disabling emptied the callback, so it is set again here; otherwise the count would stay at 1
  // even if the destroyed component still forwarded the event.
  DevicesComponent::onLowMemory = [&] { ++lowMemory; };
  Destroy(&devices.sceneObject());
  test::RunFrames(1);
  DeviceEvents::ReportLowMemory();
  EXPECT_EQ(lowMemory, 1);
}

TEST(ScreenOrientationComponent, ReportsATurnOnce) {
  Screen::Resize(100, 200);
  SceneObject::Create("o").AddComponent<ScreenOrientationComponent>();
  std::vector<int> turns;
  ScreenOrientationComponent::onUpdateOrientation = [&](int code) { turns.push_back(code); };
  test::RunFrames(2);
  // The first two frames settle on the upright size; the swap to 200 by 100 then gives one report,
  // although three frames follow it.
  Screen::Resize(200, 100);
  test::RunFrames(3);
  EXPECT_THAT(turns, ElementsAre(3));
}

TEST(ScreenShotCompoents, NeedsARendererToDealTheTexture) {
  ScreenShotCompoents& shots = SceneObject::Create("s").AddComponent<ScreenShotCompoents>();
  // The object has no renderer, so the call returns false, as it does for a null camera.
  EXPECT_FALSE(shots.DealTexture());
  EXPECT_FALSE(ScreenShotCompoents::CaptureCamera(nullptr));
}

}  // namespace
}  // namespace waystone
