/*
 * Checks the poses that a transform tween track gives its rider, the tween curves, the quaternion
 * helpers and the playable that shows a template's instance. The track tests work on a Ride: Mark
 * places objects and registers them by name, Add makes clips that refer to those names, and At
 * sets the time and evaluates. The director is in manual mode, so these tests run no frames and
 * pick the exact time of each pose. The last test calls the playable's callbacks itself.
 */
#include "story/tracks/transform_tween_track.h"

#include <gmock/gmock.h>

#include "engine/objects/scene_object.h"
#include "engine/timeline/director.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using Tween = XSTransformTweenBehaviour;
using Mixer = XSTransformTweenMixerBehaviour;

/// A ride: the rider on a tween track, end marks referred to by name, on a manual director.
struct Ride {
  Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
  Ref<XSTransformTweenTrack> track = MakeAsset<XSTransformTweenTrack>();
  SceneObject& stage = SceneObject::Create("stage");
  Director& director = stage.AddComponent<Director>();
  Transform& rider = SceneObject::Create("rider").transform();

  Ride() {
    track->set_name("ride");
    timeline->AddTrack(track);
    director.timeline = timeline;
    director.timeUpdateMode = DirectorUpdateMode::Manual;
    director.SetBinding("ride", &rider.sceneObject());
  }
  // The name serves twice, for the object and as the key that a clip's start or end refers to, so
  // two marks in one ride need different names.
  Transform& Mark(std::string name, Vector3 position, Quaternion rotation = Quaternion::identity) {
    Transform& mark = SceneObject::Create(name).transform();
    mark.set_position(position);
    mark.set_rotation(rotation);
    director.SetReferenceValue(name, &mark.sceneObject());
    return mark;
  }
  XSTransformTweenClip& Add(double start, double duration, std::string end, std::string from = {}) {
    Ref<XSTransformTweenClip> clip = MakeAsset<XSTransformTweenClip>();
    clip->endLocation = ExposedReference{std::move(end)};
    clip->startLocation = ExposedReference{std::move(from)};
    track->AddClip(clip, start, duration);
    return *clip;
  }
  void At(double time) {
    director.set_time(time);
    director.Evaluate();
  }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST(TransformTween, TheCurvesRunFromZeroToOneAndClamp) {
  const Tween tween;
  struct Case {
    Tween::TweenType type;
    float at, value;
  } cases[] = {
      {Tween::TweenType::Linear, 0.25f, 0.25f},
      {Tween::TweenType::Harmonic, 0.5f, 0.5f},
      {Tween::TweenType::Harmonic, 0.25f, 0.15625f},
      {Tween::TweenType::Deceleration, 1, 1},
      {Tween::TweenType::Linear, 2, 1},
      {Tween::TweenType::Deceleration, -1, 0},
  };
  // The Harmonic values fit 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Times outside 0
  // to 1 give the value at the nearer end, so 2 gives 1 and -1 gives 0.
  for (const Case& c : cases) EXPECT_NEAR(tween.CurveOf(c.type).Evaluate(c.at), c.value, 1e-4) << c.at;
  const AnimationCurve& slowing = tween.CurveOf(Tween::TweenType::Deceleration);
  // This is the slope over the last thousandth of the curve; a curve of steady speed would give 1
  // here.
  EXPECT_NEAR((slowing.Evaluate(1) - slowing.Evaluate(0.999f)) / 0.001f, 0, 0.01)
      << "arrives with zero speed";
  EXPECT_GT(slowing.Evaluate(0.1f), 0.1f) << "starts fast";
}

TEST(TransformTween, OneClipRidesFromItsStartAndThenHoldsTheEndPoseAsItMoves) {
  Ride ride;
  ride.Mark("from", {0, 0, 0});
  Transform& to = ride.Mark("to", {10, 0, 0}, Quaternion::Euler(0, 90, 0));
  ride.Add(1, 2, "to", "from");
  ride.rider.set_position({5, 5, 5});
  ride.director.Play();
  ride.At(0.5);
  {
    SCOPED_TRACE("before the clip it stays");
    ExpectNear(ride.rider.position(), {5, 5, 5});
  }
  // Halfway through the clip, which runs from 1 to 3: half of the 10 along x, and half of the 90
  // degree turn.
  ride.At(2);
  ExpectNear(ride.rider.position(), {5, 0, 0});
  EXPECT_NEAR(ride.rider.eulerAngles().y, 45, 0.1);
  ride.At(4);
  ExpectNear(ride.rider.position(), {10, 0, 0});
  to.set_position({0, 0, 7});
  // The clip ended at 3, yet the pose still changes with the mark, so the end pose has to be read
  // again here and not kept from the last evaluation.
  ride.At(4.5);
  {
    SCOPED_TRACE("follows the end object");
    ExpectNear(ride.rider.position(), {0, 0, 7});
  }
}

TEST(TransformTween, AClipWithoutAStartBeginsAtTheBindingsPose) {
  Ride ride;
  ride.Mark("to", {10, 0, 0});
  ride.Add(0, 1, "to").template_->tweenType = Tween::TweenType::Harmonic;
  ride.rider.set_position({2, 0, 0});
  ride.director.Play();
  // Evaluated at 0 first, while the rider stands at x = 2. Harmonic gives 0.5 at the midpoint, so
  // the next pose is 2 + 0.5 * 8 = 6.
  ride.At(0);
  ride.At(0.5);
  ExpectNear(ride.rider.position(), {6, 0, 0});
}

TEST(TransformTween, BlendedAndPositionOnlyClipsKeepAValidPoseAndZeroLengthIsSkipped) {
  Ride ride;
  ride.Mark("a", {10, 0, 0});
  ride.Mark("b", {0, 10, 0});
  ride.Mark("start", {0, 0, 0});
  XSTransformTweenClip& first = ride.Add(0, 2, "a", "start");
  first.template_->tweenRotation = false;
  XSTransformTweenClip& second = ride.Add(1, 2, "b", "start");
  second.template_->tweenRotation = false;
  // The clips overlap from 1 to 2 and both eases last that one second, so at 1.5 each clip weighs
  // 0.5.
  ride.track->clips()[0]->easeOutDuration = 1;
  ride.track->clips()[1]->easeInDuration = 1;
  // Starts at the very time evaluated below; it logs one message and adds nothing to the blend.
  ride.Add(1.5, 0, "a");
  ride.rider.set_rotation(Quaternion::Euler(0, 30, 0));
  ride.director.Play();
  ride.At(1.5);
  // a: 0.75 of the way at weight 0.5; b: 0.25 of the way at weight 0.5.
  ExpectNear(ride.rider.position(), {3.75f, 1.25f, 0});
  EXPECT_NEAR(ride.rider.eulerAngles().y, 30, 0.1) << "the binding keeps its own rotation";
  EXPECT_EQ(test::CountLogs("A TransformTween cannot have a duration of zero."), 1);
  // Both long clips are over, at 2 and at 3, so b, which ended last, sets the pose.
  ride.At(3.5);
  {
    SCOPED_TRACE("the clip last played holds");
    ExpectNear(ride.rider.position(), {0, 10, 0});
  }
}

TEST(TransformTween, QuaternionOperationsWorkComponentByComponent) {
  EXPECT_FLOAT_EQ(Mixer::QuaternionMagnitude({0, 3, 0, 4}), 5);
  EXPECT_EQ(Mixer::NormalizeQuaternion({0, 0, 0, 0}), Quaternion::identity);
  EXPECT_EQ(test::CountLogs("Cannot normalize a quaternion with zero magnitude."), 1);
  // Doubling gives (2, 4, 6, 8), and adding 1 to each component gives (3, 5, 7, 9); nothing is
  // normalised on the way.
  const Quaternion sum = Mixer::AddQuaternions(Mixer::ScaleQuaternion({1, 2, 3, 4}, 2), {1, 1, 1, 1});
  EXPECT_EQ(sum, Quaternion(3, 5, 7, 9));
}

TEST(CustomTemplateControl, MakesAHiddenInstanceShownWhileItsClipPlays) {
  SceneObject& original = SceneObject::Create("Hat");
  SceneObject& parent = SceneObject::Create("head");
  const auto graph = PlayableGraph::Create(nullptr, nullptr);
  EXPECT_TRUE(CustomTemplateControlPlayable::Create(*graph, nullptr, &parent.transform()).IsNull());
  const Playable playable = CustomTemplateControlPlayable::Create(*graph, &original, &parent.transform());
  auto& control = *playable.GetBehaviour<CustomTemplateControlPlayable>();
  const Handle<SceneObject> instance = control.templateInstance();
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->name(), "Hat [Timeline]");
  EXPECT_FALSE(instance->activeSelf());
  EXPECT_EQ(instance->transform().parent(), &parent.transform());
  // A second call makes no new instance: it logs and returns the one already there. A null
  // template throws instead.
  EXPECT_EQ(control.Initialize(&original, nullptr), instance);
  EXPECT_EQ(test::CountLogs("has already been initialized with a Template (Hat [Timeline])"), 1);
  EXPECT_THROW(control.Initialize(nullptr, nullptr), Error);

  control.OnBehaviourPlay(playable, {});
  EXPECT_TRUE(instance->activeSelf());
  control.OnBehaviourPause(playable, {0, 1, PlayState::Held});
  EXPECT_TRUE(instance->activeSelf()) << "a halt of the graph leaves it";
  control.OnBehaviourPause(playable, {0, 1, PlayState::Paused});
  EXPECT_FALSE(instance->activeSelf());

  control.OnPlayableDestroy(playable);
  EXPECT_TRUE(instance) << "kept by default";
  control.postPlayback = PostPlaybackState::Inactive;
  // The same callback, now with Inactive set, destroys the instance that the default had left
  // alone, and the handle turns false.
  control.OnPlayableDestroy(playable);
  EXPECT_FALSE(instance);
}

}  // namespace
}  // namespace waystone
