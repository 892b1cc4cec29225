#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/base/error.h"

namespace waystone {
namespace {

/// A clip whose events come in the order `order` gives them, from last to first by default.
std::string ClipWithEvents(int count) {
  std::string text = R"({ "length": 1, "events": [)";
  for (int i = count; i-- > 0;) {
    text += "{ \"time\": " + std::to_string(static_cast<double>(i) / count) + ", \"functionName\": \"E" +
            std::to_string(i) + "\" }";
    if (i > 0) text += ",";
  }
  return text + "] }";
}

/// States in a chain, each with a transition to the next.
std::string ControllerWithStates(int count) {
  std::string states, transitions;
  for (int i = 0; i < count; ++i) {
    if (i > 0) states += ",", transitions += ",";
    states += "{ \"name\": \"S" + std::to_string(i) + "\" }";
    transitions += "{ \"from\": \"S" + std::to_string(i) + "\", \"to\": \"S" +
                   std::to_string((i + 1) % count) + "\", \"hasExitTime\": true }";
  }
  return R"({ "defaultState": "S0", "states": [)" + states + R"(], "transitions": [)" + transitions + "] }";
}

/// The fastest of a few loads, in seconds.
double SecondsToLoad(const std::function<void()>& load) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    load();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

/// Loads at a count and at eight times it: content that loads in linear time costs about the same a
/// piece at both, where quadratic loading costs eight times as much. The larger content outgrows the
/// caches, which on a busy machine costs a piece some three times as much again: the bar lies between.
void ExpectLinear(const char* what, int count, const std::function<void(int)>& load) {
  const double small = SecondsToLoad([&] { load(count); });
  const double middle = SecondsToLoad([&] { load(2 * count); });
  const double large = SecondsToLoad([&] { load(8 * count); });
  std::printf("%s: %d in %.4f s, %d in %.4f s, %d in %.4f s\n", what, count, small, 2 * count, middle,
              8 * count, large);
  EXPECT_LT(large / (8 * count), 5 * small / count) << what;
}

TEST(ContentLoading, ClipEventsInAnyOrderLoadInLinearTime) {
  ExpectLinear("events", 2'500, [](int count) {
    const std::string text = ClipWithEvents(count);
    const Ref<AnimationClip> clip = AnimationClip::FromJson(text);
    ASSERT_EQ(clip->events().size(), static_cast<size_t>(count));
    EXPECT_TRUE(std::ranges::is_sorted(clip->events(), {}, &AnimationEvent::time));
  });
}

TEST(ContentLoading, ControllersWithManyStatesLoadInLinearTime) {
  ExpectLinear("states", 1'000, [](int count) {
    const std::string text = ControllerWithStates(count);
    const Ref<AnimatorController> controller =
        AnimatorController::FromJson(text, [](const std::string&) { return Ref<AnimationClip>(); });
    ASSERT_EQ(controller->states.size(), static_cast<size_t>(count));
    EXPECT_EQ(controller->transitions.back().destination, 0);
    EXPECT_EQ(controller->FindState(AnimatorHash("S" + std::to_string(count - 1))), count - 1);
  });
}

TEST(ContentLoading, EventsOfOneTimeKeepTheirOrderAndStatesTheirIndex) {
  const Ref<AnimationClip> clip = AnimationClip::FromJson(R"({ "length": 1, "events": [
      { "time": 0.5, "functionName": "b1" }, { "time": 0.2, "functionName": "a" },
      { "time": 0.5, "functionName": "b2" }, { "time": 0.9, "functionName": "c" },
      { "time": 0.5, "functionName": "b3" } ] })");
  std::string order;
  for (const AnimationEvent& event : clip->events()) order += event.functionName + " ";
  EXPECT_EQ(order, "a b1 b2 b3 c ");
  clip->AddEvent({.time = 0.5f, .functionName = "b4"});
  EXPECT_EQ(clip->events()[4].functionName, "b4");

  const auto none = [](const std::string&) { return Ref<AnimationClip>(); };
  EXPECT_THROW(AnimatorController::FromJson(R"({ "states": [{ "name": "a" }, { "name": "a" }] })", none),
               Error);
  const Ref<AnimatorController> controller =
      AnimatorController::FromJson(R"({ "states": [{ "name": "a" }, { "name": "b" }] })", none);
  // The states are a plain list: one added by hand is found too.
  controller->states.push_back({.name = "c", .nameHash = AnimatorHash("c")});
  EXPECT_EQ(controller->FindState(AnimatorHash("c")), 2);
  EXPECT_EQ(controller->FindState(AnimatorHash("b")), 1);
  EXPECT_EQ(controller->FindState(AnimatorHash("d")), std::nullopt);
}

Ref<AnimationClip> Clip(const char* name) {
  Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
  clip->set_name(name);
  return clip;
}

TEST(AnimatorOverrideController, ItsClipsFollowItsItemsAndTheControllerUnderIt) {
  const Ref<AnimationClip> idle = Clip("idle"), run = Clip("run"), sprint = Clip("sprint"),
                           dash = Clip("dash");
  const Ref<AnimatorController> base = MakeAsset<AnimatorController>();
  base->states = {{.name = "idle", .nameHash = AnimatorHash("idle"), .motion = idle},
                  {.name = "run", .nameHash = AnimatorHash("run"), .motion = run}};
  const Ref<AnimatorOverrideController> over = MakeAsset<AnimatorOverrideController>(base);
  const Ref<AnimatorOverrideController> top = MakeAsset<AnimatorOverrideController>(over);
  EXPECT_EQ(top->ClipOf(1), run.Get());
  over->set_Item("run", sprint);
  EXPECT_EQ(over->ClipOf(1), sprint.Get());
  EXPECT_EQ(top->ClipOf(1), sprint.Get());
  top->set_Item("sprint", dash);
  EXPECT_EQ(top->ClipOf(1), dash.Get());
  EXPECT_EQ(top->ClipOf(0), idle.Get());
  // A state of the controller underneath that takes another clip is seen at once.
  base->states[0].motion = run;
  EXPECT_EQ(over->ClipOf(0), sprint.Get());
  EXPECT_EQ(top->ClipOf(0), dash.Get());
  over->set_Item("run", nullptr);
  EXPECT_EQ(top->ClipOf(0), run.Get());
  // A replacement destroyed outright leaves the clip it replaced.
  top->set_Item("run", sprint);
  EXPECT_EQ(top->ClipOf(1), sprint.Get());
  sprint->DestroyImmediate();
  EXPECT_EQ(top->ClipOf(1), run.Get());
  top->set_runtimeAnimatorController(base);
  EXPECT_EQ(top->ClipOf(1), run.Get());
  EXPECT_EQ(top->ClipOf(5), nullptr);
}

}  // namespace
}  // namespace waystone
