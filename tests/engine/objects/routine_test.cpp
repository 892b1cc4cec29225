/*
 * Checks when routines resume and what ends them, by having coroutines write frame numbers into
 * one trace string. The tests start routines on the fixture's host, advance time through the
 * harness and compare the whole trace, so both the order and the frame of a resumption count.
 */
#include <gtest/gtest.h>

#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

struct Host : Component {};

/// Counts the steps of its routine into a count that outlives it.
struct Stepper : Component {
  Routine Count() {
    for (;;) {
      ++*steps;
      co_await NextFrame();
    }
  }
  int* steps = nullptr;
};

// Done from frame doneAt on, so with the default 0 it is done at once.
struct Work : Waitable {
  bool isDone() const override { return Time::frameCount() >= doneAt; }
  int doneAt = 0;
};

class Routines : public testing::Test {
 protected:
  Routine Note(Wait wait) {
    co_await wait;
    trace += Format("{0} ", Time::frameCount());
  }
  // The action is taken by value, so it lives in the coroutine's own state while that is
  // suspended. The default wait and the null Work take one frame between them: started in frame 0,
  // this notes 1, then 2.
  Routine Do(std::function<void()> action, Wait wait = {}) {
    co_await wait;
    action();
    co_await Note(std::shared_ptr<Work>());
    co_await Note(NextFrame());
  }

  Host& host = SceneObject::Create("host").AddComponent<Host>();
  std::string trace;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
  const auto late = std::make_shared<Work>();
  late->doneAt = 4;
  Time::set_timeScale(0.5f);
  for (const Wait& wait : {Wait(std::make_shared<Work>()), NextFrame(), EndOfFrame(), Wait(late),
                           RealSeconds(0.2f), Seconds(0.2f), Wait(Note(Seconds(0.5f)))}) {
    // At 30 frames a second, 0.2 real seconds end in frame 6. At half speed 0.2 scaled seconds
    // take 12 frames and 0.5 take 30, which the inner Note writes before the outer one, in the
    // same frame.
    host.StartRoutine(Note(wait));
  }
  test::RunSeconds(2);
  EXPECT_EQ(trace, "0 1 1 4 6 12 30 30 ");
}

TEST_F(Routines, EndWithTheObjectButNotWithTheEnabledFlag) {
  host.StartRoutine(Note(NextFrame()));
  host.StartRoutine("named", Note(NextFrame()));
  host.StartRoutine(Note(NextFrame())).Stop();
  host.StartRoutine(Note(Seconds(1)));
  host.StopRoutines("named");
  host.set_enabled(false);
  test::RunFrames();
  host.CallAfter(0.1f, [&] { trace += "call "; });
  // Ends the routine still waiting for its second, but not the pending timed call.
  host.sceneObject().SetActive(false);
  host.StartRoutine(Note(NextFrame()));
  test::RunSeconds(2);
  EXPECT_EQ(trace, "1 call ");
  EXPECT_EQ(test::CountLogs("cannot start on the inactive object"), 1);
}

TEST_F(Routines, MayDestroyTheirOwnerFromANestedStep) {
  const Routine outer = host.StartRoutine(Note(Do([&] { host.sceneObject().DestroyImmediate(); })));
  test::RunFrames(3);
  EXPECT_EQ(trace, "");
  EXPECT_FALSE(outer.isRunning());
}

// A routine of another object, handed on and then started or awaited here, takes no step once
// that object is gone, and what awaits it goes on.
TEST_F(Routines, EndWithTheObjectWhoseTheyAre) {
  int steps = 0;
  Stepper& gone = SceneObject::Create("gone").AddComponent<Stepper>();
  gone.steps = &steps;
  const Routine handedOn = gone.Count();
  gone.sceneObject().DestroyImmediate();
  host.StartRoutine(handedOn);
  EXPECT_FALSE(handedOn.isRunning());
  EXPECT_EQ(steps, 0);

  Stepper& awaited = SceneObject::Create("awaited").AddComponent<Stepper>();
  awaited.steps = &steps;
  host.StartRoutine(Note(awaited.Count()));
  test::RunFrames(2);
  // One step at the start and one in each of the two frames.
  EXPECT_EQ(steps, 3);
  awaited.sceneObject().DestroyImmediate();
  test::RunFrames(2);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(trace, "3 ");
}

TEST_F(Routines, AnErrorEndsOnlyItsOwnChain) {
  host.StartRoutine(Note(Do([] { throw Error("broken step"); })));
  host.StartRoutine(Do([] {}));
  test::RunFrames(3);
  EXPECT_EQ(trace, "1 2 ");
  EXPECT_EQ(test::CountLogs("broken step"), 1);
}

TEST_F(Routines, RepeatingCallsGoOnUntilCancelled) {
  int calls = 0;
  // Errors thrown by the first two calls do not stop the repetition; the third call cancels it
  // from inside its own callback.
  host.CallRepeatedly(0, 0.1f, [&] { ++calls == 3 ? host.CancelCalls() : throw Error("ignored"); });
  test::RunSeconds(1);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace waystone
