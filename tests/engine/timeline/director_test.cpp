/*
 * Plays timelines through a Director and checks which calls its graph makes, in which order and
 * with what weights. Fixture clips and mixers write their life cycle to the shared trace, and
 * recording tracks keep a Sight for each evaluation of their mixer. A test sets up the harness,
 * then a Stage, adds tracks and clips, plays, and lets the harness run frames before it compares.
 * Since a graph is built from the assets when play begins, several tests change an asset
 * afterwards and check that only the next build notices.
 */
#include "engine/timeline/director.h"

#include <gmock/gmock.h>

#include "engine/objects/scene_object.h"
#include "engine/reflect/describe.h"
#include "engine/render/particles/particle_system.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/control_track.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using ::testing::ElementsAre;

// Written by the behaviours and by Waker alike, so that the order between clips, mixers and
// components can be read from one list.
std::vector<std::string> s_Trace;

/// A clip's behaviour: notes its calls, and counts its frames, which a fresh copy starts over.
struct NotingBehaviour : PlayableBehaviour {
  std::string label;
  int frames = 0;
  Callback<void(Director&)> act;

  void OnPlayableCreate(const Playable&) override { s_Trace.push_back(label + " create"); }
  void OnGraphStart(const Playable&) override { s_Trace.push_back(label + " start"); }
  void OnBehaviourPlay(const Playable&, const FrameInfo&) override { s_Trace.push_back(label + " play"); }
  // Tells two reasons for a pause apart. When the playhead has moved off the clip, the effective
  // state is Paused and the trace says left; when the director itself pauses or stops, it says
  // held.
  void OnBehaviourPause(const Playable&, const FrameInfo& info) override {
    s_Trace.push_back(label + (info.effectivePlayState == PlayState::Paused ? " left" : " held"));
  }
  // The frame is counted before act runs, so one that pauses the director still counts.
  void ProcessFrame(const Playable& playable, const FrameInfo&, Object*) override {
    ++frames;
    if (act) act(*playable.graph().director());
  }
  void OnGraphStop(const Playable&) override { s_Trace.push_back(label + " stop"); }
  void OnPlayableDestroy(const Playable&) override { s_Trace.push_back(label + " destroy"); }
};

struct NotingClip : ClipAsset {
  NotingBehaviour settings;
  // The graph gets a copy of the settings, so a test has to set act before it plays. Values that
  // must change during play are captured by reference.
  Playable CreatePlayable(PlayableGraph& graph, SceneObject&) override { return graph.Add(settings); }
};

/// What a mixer saw in one evaluation.
struct Sight {
  double time;
  int inputs;
  float weights;
};

/// Records every input it visits; may act on its director from inside its frame.
struct RecordingMixer : NotingBehaviour {
  // Points into the track that made the mixer, which therefore has to outlive the graph.
  std::vector<Sight>* sights = nullptr;

  // Replaces the inherited version without calling it, so the frames counter stays at zero for
  // mixers.
  void ProcessFrame(const Playable& playable, const FrameInfo&, Object*) override {
    Sight sight{playable.graph().director()->time(), 0, 0};
    // Steps the count of inputs together with the index, so that it ends as the number visited
    // while the weights add up.
    for (int i = 0; i < playable.inputCount(); ++i, ++sight.inputs)
      sight.weights += playable.GetInputWeight(i);
    // Stored before act runs, so the evaluation in which a mixer stops its director is still on
    // record.
    sights->push_back(sight);
    if (act) act(*playable.graph().director());
    label += "";  // still usable after a stop from inside
  }
};

struct RecordingTrack : TrackAsset {
  std::vector<Sight> sights;
  Callback<void(Director&)> act;
  const ClassInfo* defaultClipType() const override { return &ClassOf<NotingClip>(); }
  // Copies the track's name into the label at the time of the build, which is why the helper below
  // names a track before it is played.
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject&, int inputCount) override {
    RecordingMixer mixer;
    mixer.label = name();
    mixer.sights = &sights;
    // Read when it acts, so that a test may change what it does while it plays.
    mixer.act = [this](Director& director) {
      if (act) act(director);
    };
    return graph.Add(mixer, inputCount);
  }
};

/// Makes a mixer with no inputs for its clips.
struct BrokenTrack : TrackAsset {
  // Asks for no inputs although the track has a clip to connect, which makes the build fail.
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject&, int) override {
    return graph.AddPlayable(nullptr);
  }
};

/// While the graph is built, adds tracks beside itself and mutes the one after it.
struct GrowingTrack : TrackAsset {
  std::vector<Ref<TrackAsset>> added;
  // Assumes that it has a parent and is that parent's first child, so that index 1 is the track
  // after it. Adding twenty children while the build walks the same list would upset a walk that
  // held on to iterators.
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject&, int inputCount) override {
    for (int i = 0; i < 20; ++i) {
      Ref<RecordingTrack> track = MakeAsset<RecordingTrack>();
      track->set_name("added" + std::to_string(i));
      parent()->AddChild(track);
      added.push_back(track);
    }
    parent()->children()[1]->muted = true;
    return graph.AddPlayable(nullptr, inputCount);
  }
};

/// Wakes, and notes whether its object's director had played by then.
struct Waker : Component {
  // Shows through the shared trace whether the director began before or after this component woke.
  void OnWake() override { s_Trace.push_back("wake " + name()); }
};

}  // namespace

BINDINGS(DirectorTest) {
  // Label and settings are the registered data; act, frames and sights are plain C++ members that
  // the tests reach directly.
  registry.Class<NotingBehaviour, PlayableBehaviour>("Fixture.NotingBehaviour")
      .Field("label", &NotingBehaviour::label, Stored);
  registry.Class<NotingClip, ClipAsset>("Fixture.NotingClip")
      .Field("settings", &NotingClip::settings, Stored);
  registry.Class<RecordingTrack, TrackAsset>("Fixture.RecordingTrack");
  registry.Class<BrokenTrack, TrackAsset>("Fixture.BrokenTrack");
  registry.Class<GrowingTrack, TrackAsset>("Fixture.GrowingTrack");
  registry.Class<Waker, Component>("Fixture.Waker");
}

namespace {

Ref<NotingClip> Clip(std::string label) {
  Ref<NotingClip> clip = MakeAsset<NotingClip>();
  clip->settings.label = std::move(label);
  return clip;
}

// The name does double duty: it labels the mixer's lines in the trace and names the track's
// output.
Ref<RecordingTrack> AddRecordingTrack(TimelineAsset& timeline, std::string name) {
  Ref<RecordingTrack> track = MakeAsset<RecordingTrack>();
  track->set_name(std::move(name));
  timeline.AddTrack(track);
  return track;
}

struct Stage {
  Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
  // The scene holds the director, and Stage keeps just a reference: the end of a Stage does not
  // destroy it.
  Director& director = SceneObject::Create("stage").AddComponent<Director>();
  Stage() { director.timeline = timeline; }
};

// Empties the trace as it returns it, so each comparison covers the calls since the last one.
std::vector<std::string> TakeTrace() { return std::exchange(s_Trace, {}); }

TEST(Director, AMixerSeesEveryInputInEveryFrameWithTheWeightsOfTheEases) {
  test::Harness harness;
  Stage stage;
  const Ref<RecordingTrack> track = AddRecordingTrack(*stage.timeline, "blend");
  // The reference is used again after the second clip is added, so a clip has to stay at its
  // address as the list grows.
  TimelineClip& first = track->AddClip(Clip("a"), 0, 1);
  first.easeOutDuration = 0.5;
  TimelineClip& second = track->AddClip(Clip("b"), 0.5, 1);
  second.easeInDuration = 0.25;

  stage.director.Play();
  test::RunSeconds(1.5f);

  // One evaluation when it starts, and one in each of the 45 frames.
  ASSERT_EQ(track->sights.size(), 46u);
  for (const Sight& sight : track->sights) {
    EXPECT_EQ(sight.inputs, 2);
    // WeightAt takes the time within the clip, hence the 0.5 taken off for the second one, which
    // starts there.
    EXPECT_NEAR(sight.weights, first.WeightAt(sight.time) + second.WeightAt(sight.time - 0.5), 1e-5);
  }
  // By hand, at 0.3 s, 0.6 s and 0.7 s: a alone; a at 0.4 / 0.5 and b at 0.1 / 0.25; b at full.
  EXPECT_NEAR(track->sights[9].weights, 1, 1e-5);
  EXPECT_NEAR(track->sights[18].weights, 0.8 + 0.4, 1e-5);
  // Entry n was taken at n / 30 s, so 21 is 0.7 s: the first clip has 0.3 of its 0.5 s ease left,
  // and the second is 0.2 into its 0.25. The sum is above 1, as the weights are not scaled to fit.
  EXPECT_NEAR(track->sights[21].weights, 0.6 + 0.8, 1e-5);
  EXPECT_NEAR(track->sights[36].weights, 1, 1e-5);
}

TEST(Director, PauseKeepsTheGraphStopDestroysItAndPlayBuildsAFreshOne) {
  test::Harness harness;
  Stage stage;
  int stops = 0;
  stage.director.stopped.Add([&](Handle<Director>) { ++stops; });
  const Ref<RecordingTrack> track = AddRecordingTrack(*stage.timeline, "t");
  track->AddClip(Clip("a"), 0, 1);
  track->AddClip(Clip("b"), 2, 1);

  stage.director.Play();
  // Both clips are created and started with the graph, but only the one under the playhead is
  // played.
  EXPECT_THAT(TakeTrace(), ElementsAre("t create", "a create", "b create", "t start", "a start", "b start",
                                       "t play", "a play"));
  // Runs past the end of the first clip and not yet to the second, so the pause finds the mixer
  // alone playing.
  test::RunSeconds(1.2f);
  const std::shared_ptr<PlayableGraph> graph = stage.director.playableGraph();
  stage.director.Pause();
  test::RunSeconds(1);
  EXPECT_EQ(stage.director.playableGraph(), graph);
  EXPECT_NEAR(stage.director.time(), 1.2, 1e-5);
  stage.director.Resume();
  stage.director.set_time(2.5);
  test::RunFrames(1);
  // The first clip left at 1 s, so the pause held just the mixer. After resuming, the jump to 2.5
  // lands in the second clip, which lies from 2 to 3.
  EXPECT_THAT(TakeTrace(), ElementsAre("a left", "t held", "t play", "b play"));

  stage.director.Stop();
  // What is playing is held first, then everything stops in the order it was made, and is
  // destroyed in reverse, so that a mixer outlives its clips.
  EXPECT_THAT(TakeTrace(), ElementsAre("t held", "b held", "t stop", "a stop", "b stop", "b destroy",
                                       "a destroy", "t destroy"));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(stage.director.state(), DirectorState::Stopped);
  EXPECT_EQ(stage.director.time(), 0);
  EXPECT_EQ(stage.director.playableGraph(), nullptr);
  // A second stop does nothing and raises no event.
  stage.director.Stop();
  EXPECT_EQ(stops, 1);

  // Time set while stopped is where the next play begins, with fresh copies of the behaviours.
  stage.director.set_time(2.2);
  stage.director.Play();
  test::RunFrames(3);
  const std::shared_ptr<PlayableGraph> again = stage.director.playableGraph();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, graph);
  // Playable 0 is the mixer, 1 and 2 are the clips. Starting at 2.2, the second is processed once
  // on play and once in each of three frames, 4 in all; the first is never reached.
  EXPECT_EQ(again->GetPlayable(2).GetBehaviour<NotingBehaviour>()->frames, 4);
  EXPECT_EQ(again->GetPlayable(1).GetBehaviour<NotingBehaviour>()->frames, 0);
}

TEST(Director, EvaluatingAStoppedDirectorPosesItAtItsTimeAndLeavesItPaused) {
  test::Harness harness;
  Stage stage;
  const Ref<RecordingTrack> track = AddRecordingTrack(*stage.timeline, "t");
  track->AddClip(Clip("a"), 0.5, 1);
  stage.director.set_time(0.75);
  // Builds and starts a graph for one evaluation without a play call. The frames run afterwards
  // add no sight, because the director is left paused.
  stage.director.Evaluate();
  EXPECT_EQ(stage.director.state(), DirectorState::Paused);
  ASSERT_EQ(track->sights.size(), 1u);
  EXPECT_EQ(track->sights[0].time, 0.75);
  EXPECT_EQ(track->sights[0].weights, 1);
  test::RunFrames(3);
  EXPECT_EQ(track->sights.size(), 1u);
  EXPECT_THAT(TakeTrace(), ElementsAre("t create", "a create", "t start", "a start"));
  stage.director.Play();
  EXPECT_THAT(TakeTrace(), ElementsAre("t play", "a play"));
}

TEST(Director, AStopOrPauseFromInsideAMixerEndsTheGraphOnlyAfterTheEvaluation) {
  test::Harness harness;
  Stage stage;
  int stops = 0;
  stage.director.stopped.Add([&](Handle<Director>) { ++stops; });
  const Ref<RecordingTrack> first = AddRecordingTrack(*stage.timeline, "first");
  first->act = [](Director& director) {
    // Calls Stop while the graph is still being evaluated, so destroying it at once would pull the
    // mixer from under its own call.
    if (director.time() >= 0.5) director.Stop();
  };
  first->AddClip(Clip("a"), 0, 2);
  const Ref<RecordingTrack> second = AddRecordingTrack(*stage.timeline, "second");
  second->AddClip(Clip("b"), 0, 2);

  stage.director.Play();
  TakeTrace();
  test::RunSeconds(1);
  EXPECT_EQ(stops, 1);
  // One evaluation on play and 15 frames up to 0.5 s make 16. The second track misses the last of
  // them, since it comes after the track that stopped.
  EXPECT_EQ(first->sights.size(), 16u);
  EXPECT_EQ(second->sights.size(), 15u);  // the frame in which it stopped skipped it
  const std::vector<std::string> trace = TakeTrace();
  // The first track's mixer was made first and so is destroyed last, which shows that the whole
  // graph went down.
  EXPECT_EQ(trace.back(), "first destroy");

  first->act = [](Director& director) {
    if (director.time() >= 0.5) director.Pause();
  };
  first->sights.clear();
  second->sights.clear();
  stage.director.Play();
  test::RunSeconds(1);
  EXPECT_EQ(stage.director.state(), DirectorState::Paused);
  EXPECT_NEAR(stage.director.time(), 0.5, 1e-5);
  EXPECT_EQ(first->sights.size(), 16u);
  EXPECT_EQ(second->sights.size(), 15u);
  // Still 1 from the stop before: pausing does not raise the stopped event.
  EXPECT_EQ(stops, 1);

  // A jump from inside counts from the next frame: the tracks after it finish this one at the time
  // it left, so that a clip that holds the playhead by jumping within itself stops no other track.
  first->act = [](Director& director) {
    // From 0.5 s the playhead takes about 12 frames to reach 0.9, jumps to 0.1, and runs the other
    // 18 or so to about 0.7. The graph stays the same, since the mixer reads the track's act when
    // it runs.
    if (director.time() >= 0.9) director.set_time(0.1);
  };
  const size_t firstBefore = first->sights.size();
  const size_t secondBefore = second->sights.size();
  stage.director.Resume();
  test::RunSeconds(1);
  EXPECT_LT(stage.director.time(), 0.9);
  // Exactly one evaluation for each of the 30 frames: neither resuming nor jumping adds one, and
  // the jump costs the second track none.
  EXPECT_EQ(first->sights.size() - firstBefore, 30u);
  EXPECT_EQ(second->sights.size() - secondBefore, 30u);
}

TEST(Director, AClipThatPausesItsDirectorHoldsTheClipsAfterIt) {
  test::Harness harness;
  Stage stage;
  const Ref<RecordingTrack> track = AddRecordingTrack(*stage.timeline, "t");
  bool pause = true;
  Ref<NotingClip> pausing = Clip("a");
  pausing->settings.act = [&pause](Director& director) {
    if (pause && director.time() >= 0.5) director.Pause();
  };
  // This clip is processed ahead of the second one, which begins at the very moment of the pause.
  track->AddClip(pausing, 0, 2);
  track->AddClip(Clip("b"), 0.5, 1);
  stage.director.Play();
  TakeTrace();
  test::RunSeconds(1);
  EXPECT_EQ(stage.director.state(), DirectorState::Paused);
  // The second clip is missing although the playhead had reached its start: the pause came before
  // its turn.
  EXPECT_THAT(TakeTrace(), ElementsAre("t held", "a held"));
  pause = false;
  stage.director.Resume();
  test::RunFrames(1);
  // Nothing was lost by the pause, as the second clip gets its play call in the first frame after
  // resuming.
  EXPECT_THAT(TakeTrace(), ElementsAre("t play", "a play", "b play"));
}

TEST(Director, AClipThatPausesAndResumesItsDirectorLetsTheClipsAfterItPlay) {
  test::Harness harness;
  Stage stage;
  const Ref<RecordingTrack> track = AddRecordingTrack(*stage.timeline, "t");
  bool act = true;
  Ref<NotingClip> pausing = Clip("a");
  pausing->settings.act = [&act](Director& director) {
    if (!act || director.time() < 0.5) return;
    // Cleared first, so that the pair of calls below happens once and not in every later frame.
    act = false;
    director.Pause();
    director.Resume();
  };
  track->AddClip(pausing, 0, 2);
  track->AddClip(Clip("b"), 0.5, 1);
  stage.director.Play();
  TakeTrace();
  test::RunSeconds(1);
  EXPECT_EQ(stage.director.state(), DirectorState::Playing);
  // The pause and the resume both reach the graph, in that order, and the second clip then starts
  // within the same evaluation.
  EXPECT_THAT(TakeTrace(), ElementsAre("t held", "a held", "t play", "a play", "b play"));
}

TEST(Director, APlayableAddedUnconnectedGetsOnlyItsCreateAndDestroyCalls) {
  test::Harness harness;
  Stage stage;
  AddRecordingTrack(*stage.timeline, "t")->AddClip(Clip("a"), 0, 2);
  stage.director.Play();
  NotingBehaviour loose;
  loose.label = "loose";
  // Added to a running graph but connected to no output, so no evaluation or state change gets to
  // it. It still belongs to the graph and goes when that is destroyed.
  stage.director.playableGraph()->Add(loose);
  test::RunFrames(2);
  stage.director.Pause();
  stage.director.Resume();
  test::RunFrames(2);
  stage.director.Stop();
  std::vector<std::string> calls;
  for (const std::string& call : TakeTrace()) {
    // The track and its clip write to the same trace, so their lines are filtered out.
    if (call.starts_with("loose")) calls.push_back(call);
  }
  EXPECT_THAT(calls, ElementsAre("loose create", "loose destroy"));
}

TEST(Director, ATrackWhoseMixerLacksInputsFailsThePlayAndWhatWasMadeIsDestroyed) {
  test::Harness harness;
  Stage stage;
  AddRecordingTrack(*stage.timeline, "t")->AddClip(Clip("a"), 0, 1);
  const Ref<BrokenTrack> broken = MakeAsset<BrokenTrack>();
  broken->set_name("broken");
  stage.timeline->AddTrack(broken);
  broken->AddClip(Clip("b"), 0, 1);
  EXPECT_THROW(stage.director.Play(), Error);
  // The broken track fails before its clip is created, so that clip never appears. The track built
  // before it is taken down in reverse, with no start or stop, as the graph never ran.
  EXPECT_THAT(TakeTrace(), ElementsAre("t create", "a create", "a destroy", "t destroy"));
  EXPECT_EQ(stage.director.state(), DirectorState::Stopped);
  EXPECT_EQ(stage.director.playableGraph(), nullptr);
}

TEST(Director, AGraphKeptPastItsDirectorResolvesNothing) {
  test::Harness harness;
  std::shared_ptr<PlayableGraph> kept;
  {
    Stage stage;
    AddRecordingTrack(*stage.timeline, "t")->AddClip(Clip("a"), 0, 1);
    stage.director.SetReferenceValue("self", &stage.director.sceneObject());
    stage.director.Play();
    kept = stage.director.playableGraph();
    EXPECT_NE(kept->resolver(), nullptr);
    // Destroys the director while the test still holds its graph. The graph must then report no
    // resolver, not a pointer to an object that is gone.
    stage.director.sceneObject().DestroyImmediate();
  }
  test::RunFrames(1);
  EXPECT_EQ(kept->resolver(), nullptr);
  // Resolving with a null resolver is allowed and finds nothing.
  EXPECT_FALSE(ExposedReference{"self"}.Resolve<SceneObject>(kept->resolver()));
}

TEST(Director, APlayableKeptPastItsGraphReadsAsNullAndItsCopiesToo) {
  test::Harness harness;
  Stage stage;
  AddRecordingTrack(*stage.timeline, "t")->AddClip(Clip("a"), 0, 1);
  stage.director.Play();
  Playable kept = stage.director.playableGraph()->GetPlayable(1);
  // Copies, then moves the copy on: each way of obtaining a playable must notice the end of the
  // graph.
  Playable moved = kept;
  const Playable copy = std::move(moved);
  ASSERT_TRUE(copy.IsValid());
  stage.director.Stop();
  EXPECT_TRUE(kept.IsNull());
  EXPECT_TRUE(copy.IsNull());
  // Using a null playable throws, where reading through it would touch freed memory.
  EXPECT_THROW(kept.time(), Error);
  EXPECT_THROW(copy.GetInputWeight(0), Error);
  // Copied and assigned after the graph is gone, it stays null; a fresh graph's playable is not.
  moved = copy;
  EXPECT_TRUE(moved.IsNull());
  stage.director.Play();
  kept = stage.director.playableGraph()->GetPlayable(1);
  EXPECT_TRUE(kept.IsValid());
  // A new graph does not bring old playables back, even with one at the same index.
  EXPECT_TRUE(moved.IsNull());
}

TEST(Director, MutingCountsFromTheNextBuildAndTheDurationLeavesMutedTracksOut) {
  test::Harness harness;
  Stage stage;
  const Ref<GroupTrack> group = MakeAsset<GroupTrack>();
  group->set_name("group");
  stage.timeline->AddTrack(group);
  const Ref<RecordingTrack> inner = MakeAsset<RecordingTrack>();
  inner->set_name("inner");
  group->AddChild(inner);
  inner->AddClip(Clip("long"), 1, 4);
  AddRecordingTrack(*stage.timeline, "outer")->AddClip(Clip("short"), 0, 3);
  // The clip in the group runs from 1 to 5 and the outer one ends at 3, so the longer decides.
  EXPECT_EQ(stage.timeline->duration(), 5);

  stage.director.Play();
  group->muted = true;
  EXPECT_TRUE(inner->isMutedInTimeline());
  // The asset answers for its present flags, while the director keeps the length it was built with
  // until the next play.
  EXPECT_EQ(stage.timeline->duration(), 3);
  EXPECT_EQ(stage.director.duration(), 5);
  test::RunFrames(2);
  EXPECT_EQ(inner->sights.size(), 3u);

  stage.director.Stop();
  stage.director.Play();
  test::RunFrames(2);
  // Unchanged from the first run: a track muted through its group gets no mixer in the new build.
  EXPECT_EQ(inner->sights.size(), 3u);
  EXPECT_EQ(stage.director.duration(), 3);
  // A muted track keeps its output, and a group has none of its own.
  ASSERT_EQ(stage.timeline->outputs().size(), 2u);
  EXPECT_EQ(stage.timeline->outputs()[0].streamName, "inner");
}

TEST(Director, TracksAddedOrMutedWhileTheGraphIsBuiltCountAsTheBuildReachesThem) {
  test::Harness harness;
  Stage stage;
  const Ref<GroupTrack> group = MakeAsset<GroupTrack>();
  group->set_name("group");
  stage.timeline->AddTrack(group);
  const Ref<GrowingTrack> growing = MakeAsset<GrowingTrack>();
  group->AddChild(growing);
  const Ref<RecordingTrack> next = MakeAsset<RecordingTrack>();
  next->set_name("next");
  group->AddChild(next);
  stage.director.Play();
  EXPECT_TRUE(next->sights.empty()) << "muted before the build reached it";
  ASSERT_EQ(growing->added.size(), 20u);
  for (const Ref<TrackAsset>& added : growing->added)
    EXPECT_EQ(added.As<RecordingTrack>()->sights.size(), 1u) << added->name();
}

TEST(Director, AClipsTimingCountsFromTheNextBuildLikeAMutedFlag) {
  test::Harness harness;
  Stage stage;
  const Ref<RecordingTrack> track = AddRecordingTrack(*stage.timeline, "track");
  TimelineClip& clip = track->AddClip(Clip("moved"), 0, 3);
  stage.director.Play();
  // The running graph keeps the old start, so the weight is still 1. After a new build, two frames
  // are far short of 1 s and the weight is 0, while the length grows to 1 + 3.
  clip.start = 1;
  test::RunFrames(2);
  EXPECT_EQ(track->sights.back().weights, 1);

  stage.director.Stop();
  stage.director.Play();
  test::RunFrames(2);
  EXPECT_EQ(track->sights.back().weights, 0);
  EXPECT_EQ(stage.director.duration(), 4);
}

TEST(Director, EndModesStopHoldOrLoop) {
  test::Harness harness;
  struct Case {
    DirectorEndMode mode;
    DirectorState state;
    double time;
    int stops;
  };
  // 36 frames are 1.2 s on a timeline of 1 s. Stopping resets the time to 0, holding stays at 1
  // and keeps playing, and looping wraps round to 0.2.
  for (const Case& row : {Case{DirectorEndMode::Stop, DirectorState::Stopped, 0, 1},
                          Case{DirectorEndMode::Hold, DirectorState::Playing, 1, 0},
                          Case{DirectorEndMode::Loop, DirectorState::Playing, 0.2, 0}}) {
    Stage stage;
    int stops = 0;
    stage.director.stopped.Add([&](Handle<Director>) { ++stops; });
    AddRecordingTrack(*stage.timeline, "t")->AddClip(Clip("a"), 0, 1);
    stage.director.endMode = row.mode;
    stage.director.Play();
    test::RunFrames(36);
    EXPECT_EQ(stage.director.state(), row.state);
    EXPECT_NEAR(stage.director.time(), row.time, 1e-4);
    EXPECT_EQ(stops, row.stops);
  }
}

TEST(Director, PlayingOnActivationWaitsForEveryWakeOfThatActivation) {
  test::Harness harness;
  SceneObject& story = SceneObject::Create("story");
  // Switched off before anything is added, so that the components wake together later and not one
  // by one.
  story.SetActive(false);
  Director& director = story.AddComponent<Director>();
  director.timeline = MakeAsset<TimelineAsset>();
  AddRecordingTrack(*director.timeline, "t");
  SceneObject::Create("first", story.transform()).AddComponent<Waker>();
  SceneObject::Create("second", story.transform()).AddComponent<Waker>();

  story.SetActive(true);
  // The director sits on the parent, yet begins after both children have woken. Nothing here calls
  // Play: the activation does it.
  EXPECT_THAT(TakeTrace(), ElementsAre("wake first", "wake second", "t create", "t start", "t play"));
  EXPECT_EQ(director.state(), DirectorState::Playing);
}

TEST(Director, TracksFindTheirObjectsByOutputNameAndByExposedReference) {
  test::Harness harness;
  Stage stage;
  SceneObject& door = SceneObject::Create("door");
  const Ref<ActivationTrack> activation = MakeAsset<ActivationTrack>();
  activation->set_name("Door");
  stage.timeline->AddTrack(activation);
  activation->AddClip(MakeAsset<ActivationClipAsset>(), 1, 1);
  activation->AddClip(MakeAsset<ActivationClipAsset>(), 3, 1);
  // The binding goes by the name of the track, and a transform stands for its whole object.
  stage.director.SetBinding("Door", door.transform());

  stage.director.Play();
  // Time 0 lies in neither clip, so the door is hidden at once. At 1.5 s it is inside the first
  // clip, and at 2.5 s between the two.
  EXPECT_FALSE(door.activeSelf());
  test::RunSeconds(1.5f);
  EXPECT_TRUE(door.activeSelf());
  test::RunSeconds(1);
  EXPECT_FALSE(door.activeSelf());
  stage.director.Stop();
  EXPECT_TRUE(door.activeSelf());  // as it was

  ExposedReference reference{"lamp"};
  EXPECT_FALSE(reference.Resolve<SceneObject>(&stage.director));
  stage.director.SetReferenceValue("lamp", door.transform());
  EXPECT_EQ(reference.Resolve<SceneObject>(&stage.director).Get(), &door);
  // One stored transform resolves as the object, or as a component found on it; a type that the
  // object lacks gives nothing.
  EXPECT_EQ(reference.Resolve<Transform>(&stage.director).Get(), &door.transform());
  EXPECT_FALSE(reference.Resolve<Director>(&stage.director));
}

TEST(Director, AControlClipShowsItsObjectAndRunsItsParticlesAndItsDirectorToTheClipsTime) {
  test::Harness harness;
  Stage stage;
  SceneObject& fx = SceneObject::Create("fx");
  fx.SetActive(false);
  ParticleSystem& sparks = fx.AddComponent<ParticleSystem>();
  Director& nested = fx.AddComponent<Director>();
  // In manual mode the nested director does not move by itself, so its time can come from the
  // control clip alone.
  nested.timeUpdateMode = DirectorUpdateMode::Manual;
  nested.timeline = MakeAsset<TimelineAsset>();
  const Ref<RecordingTrack> inner = AddRecordingTrack(*nested.timeline, "inner");
  inner->AddClip(Clip("n"), 0, 5);

  const Ref<ControlTrack> control = MakeAsset<ControlTrack>();
  control->set_name("control");
  stage.timeline->AddTrack(control);
  const Ref<ControlClipAsset> clip = MakeAsset<ControlClipAsset>();
  clip->sourceGameObject.exposedName = "fx";
  control->AddClip(clip, 1, 2);
  // A clip without a target must not keep the rest from playing.
  control->AddClip(MakeAsset<ControlClipAsset>(), 4, 1);  // names nothing
  stage.director.SetReferenceValue("fx", fx.transform());

  stage.director.Play();
  test::RunSeconds(0.5f);
  EXPECT_FALSE(fx.activeSelf());
  test::RunSeconds(1);
  EXPECT_TRUE(fx.activeSelf());
  // At 1.5 s the clip that starts at 1 is 0.5 s in, and both the particles and the nested director
  // follow that local time.
  EXPECT_NEAR(sparks.time(), 0.5, 1e-3);
  EXPECT_GT(sparks.particleCount(), 0);
  EXPECT_NEAR(nested.time(), 0.5, 1e-3);
  EXPECT_EQ(nested.state(), DirectorState::Playing);
  ASSERT_FALSE(inner->sights.empty());
  EXPECT_NEAR(inner->sights.back().time, 0.5, 1e-3);

  // A jump back runs the particles over from the clip's start.
  stage.director.set_time(1.25);
  test::RunFrames(1);
  EXPECT_NEAR(sparks.time(), 0.25 + test::c_FrameSeconds, 1e-3);

  // Brings the time to about 3.28 s, past the clip's end at 3, so the object is hidden again and
  // its director stopped.
  test::RunSeconds(2);
  EXPECT_FALSE(fx.activeSelf());
  EXPECT_EQ(nested.state(), DirectorState::Stopped);
}

}  // namespace
}  // namespace waystone
