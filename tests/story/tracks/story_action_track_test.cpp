/*
 * Checks how the clips of a story action track pause, jump and send script actions while a
 * director plays them. The clip tests build a Story, add clips, call Play and run frames, then
 * compare the director's state and the lines in heard. Answers go in through ActionFinish on the
 * control. The bridge is the static XSInterface::gameInterface, so Story sets it and takes it away
 * again, or the next test would find this one's game there.
 */
#include "story/tracks/story_action_track.h"

#include <gmock/gmock.h>

#include "engine/objects/scene_object.h"
#include "story/component/story_bridge.h"
#include "story/component/story_component.h"
#include "tests/story/tracks/recording_game.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using Action = XStoryActionBehaviour::StoryAction;
using Condition = XStoryActionBehaviour::Condition;
using ::testing::ElementsAre;

/// A story on a director that the test moves frame by frame, and what its scripts heard.
struct Story {
  Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
  Ref<XStoryActionTrack> track = MakeAsset<XStoryActionTrack>();
  SceneObject& object = SceneObject::Create("story");
  Director& director = object.AddComponent<Director>();
  std::shared_ptr<test::RecordingGame> game = std::make_shared<test::RecordingGame>();
  // Bound to the list inside game, so game has to be declared above it: members are initialised in
  // the order of their declaration.
  std::vector<std::string>& heard = game->heard;

  Story() {
    track->set_name("actions");
    timeline->AddTrack(track);
    director.timeline = timeline;
    director.endMode = DirectorEndMode::Stop;
    XSInterface::gameInterface = game;
  }
  ~Story() { XSInterface::gameInterface = nullptr; }

  // A clip given neither code nor message sends "DO_ACTION -1", as the tests below expect. Fields
  // that few clips need, such as timeToJumpTo, are set through the returned reference before Play.
  XStoryActionClip& Add(double start, double duration, Action action, Condition condition,
                        std::string code = {}, std::string message = {}) {
    Ref<XStoryActionClip> clip = MakeAsset<XStoryActionClip>();
    clip->storyAction = action;
    clip->condition = condition;
    clip->luaActionCode = std::move(code);
    clip->messageName = std::move(message);
    track->AddClip(clip, start, duration);
    return *clip;
  }
  // Story adds no such component itself and the pointer is not checked, so call this only after
  // Play has run some frames.
  StoryActionControl& control() { return *object.GetComponent<StoryActionControl>(); }
};

TEST(StoryActionTrack, APauseClipWaitsForTheAnswerToItsCodeAndPausesOnce) {
  Story story;
  story.Add(0.5, 0.5, Action::Pause, Condition::WaitCallBack, "3", "ASK");
  story.Add(1.9, 0.1, Action::Play, Condition::Always);
  story.director.Play();
  test::RunSeconds(0.6f);
  EXPECT_EQ(story.director.state(), DirectorState::Paused);
  EXPECT_THAT(story.heard, ElementsAre("ASK 3"));
  EXPECT_EQ(story.control().currentActionCode, 3);

  story.control().ActionFinish(4);  // not the awaited answer
  test::RunSeconds(0.2f);
  EXPECT_EQ(story.director.state(), DirectorState::Paused);
  // The director resumes inside this call; no frame runs before the next check.
  story.control().ActionFinish(3);
  EXPECT_EQ(story.director.state(), DirectorState::Playing);
  EXPECT_TRUE(story.control().isFinish) << "the answer stays recorded";

  // Seeking back before the clip does not pause again in the same graph.
  story.director.set_time(0.4);
  // From 0.4 this reaches about 0.9, inside the clip that paused before. The 1.5 seconds that
  // follow pass the end of the last clip at 2.0.
  test::RunSeconds(0.5f);
  EXPECT_EQ(story.director.state(), DirectorState::Playing);
  test::RunSeconds(1.5f);
  EXPECT_THAT(story.heard, ElementsAre("ASK 3", "DO_ACTION -1", "FINISH_TOTALTIMELINE -1"));
  EXPECT_EQ(story.director.state(), DirectorState::Stopped);
}

TEST(StoryActionTrack, AJumpClipLoopsAndSendsOnceUntilAnswered) {
  Story story;
  story.Add(1, 0.2, Action::JumpToTime, Condition::WaitCallBack, "5", "LOOP").timeToJumpTo = 0.5f;
  story.director.Play();
  // A pass runs from 0.5 to the clip at 1.0, so three seconds hold several jumps, yet "LOOP 5" is
  // heard once.
  test::RunSeconds(3);
  EXPECT_EQ(story.director.state(), DirectorState::Playing);
  EXPECT_LT(story.director.time(), 1.2) << "still looping";
  story.control().ActionFinish(7);  // another clip's answer leaves the loop going
  test::RunSeconds(1);
  EXPECT_LT(story.director.time(), 1.2);
  EXPECT_EQ(story.control().finishCode, 7);
  story.control().ActionFinish(5);
  // Even from 0.5, where a jump lands, one second reaches 1.5, beyond the clip's end at 1.2.
  test::RunSeconds(1);
  EXPECT_EQ(story.director.state(), DirectorState::Stopped) << "ran past the clip to the end";
  EXPECT_THAT(story.heard, ElementsAre("LOOP 5", "FINISH_TOTALTIMELINE -1"));
}

TEST(StoryActionTrack, MarkersAndNeverClipsSendNothingAndJumpsFindMarkers) {
  Story story;
  story.Add(0.2, 0.2, Action::Marker, Condition::Always, "1", "MARK").markerLabel = "top";
  story.Add(0.5, 0.1, Action::Play, Condition::Never, "2", "NEVER");
  XStoryActionClip& jump = story.Add(1, 0.1, Action::JumpToMaker, Condition::Always, "9", "BACK");
  jump.markerToJumpTo = "top";
  story.Add(1.2, 0.1, Action::JumpToMaker, Condition::Always, "", "NOWHERE").markerToJumpTo = "absent";
  story.director.Play();
  test::RunSeconds(1.05f);
  EXPECT_NEAR(story.director.time(), 0.2 + 1 / 30.0, 0.05) << "back at the marker clip's start";
  // The jump at 1.0 comes round again after about 0.8 seconds, but its message is sent once, and
  // the clip at 1.2 stays out of reach.
  test::RunSeconds(2);
  EXPECT_THAT(story.heard, ElementsAre("BACK 9"));
  EXPECT_EQ(test::CountLogs("unknown marker"), 0) << "the later jump is never reached";
}

TEST(StoryActionTrack, WithoutABridgeNothingIsSentAndTheSendIsTriedAgain) {
  Story story;
  XSInterface::gameInterface = nullptr;
  story.Add(0.2, 1, Action::Play, Condition::Always, "abc");
  story.director.Play();
  test::RunSeconds(0.3f);
  EXPECT_TRUE(story.heard.empty());
  EXPECT_EQ(test::CountLogs("\"abc\" is no number"), 1);
  XSInterface::gameInterface = story.game;
  // No frame runs between setting the bridge and this stop, so the one line heard comes from the
  // stop and not from the clip.
  story.director.Stop();
  EXPECT_EQ(story.heard.size(), 1u) << "the end is reported once a bridge is there";
}

TEST(StoryActionControl, SkipSendsTheBreakMessagesInOrderAndTheStopReportsTheEnd) {
  Story story;
  story.Add(5, 1, Action::Play, Condition::Always, "", "").breakNeedSendMsg = true;
  story.Add(6, 1, Action::Play, Condition::Always, "12", "SKIP_A").breakNeedSendMsg = true;
  story.Add(7, 1, Action::Play, Condition::Always, "13", "DO_ACTION").breakNeedSendMsg = true;
  story.Add(8, 1, Action::Play, Condition::Always, "14", "QUIET");
  story.director.Play();
  // The clips start at 5 seconds or later, so two frames play none of them, and what is heard
  // comes from the skip and the stop.
  test::RunFrames(2);
  StoryActionControl& control = story.control();
  control.SetMessageName("STORY_OVER");
  control.SendBreakMsg();
  story.director.Stop();
  // The clip with code 13 is flagged too, but it shares the name DO_ACTION with the first and is
  // not sent. The one with code 14 is not flagged.
  EXPECT_THAT(story.heard,
              ElementsAre("DO_ACTION -1", "SKIP_A 12", "STORY_OVER -1", "FINISH_TOTALTIMELINE -1"));
  const auto& first = *As<XStoryActionClip>(story.track->clips()[0]->asset.Get());
  EXPECT_EQ(first.messageName, "DO_ACTION") << "the default is written back";

  story.heard.clear();
  control.SendBreakMsg();  // a second skip sends again
  EXPECT_THAT(story.heard, ElementsAre("DO_ACTION -1", "SKIP_A 12"));
}

TEST(StoryActionControl, AnAnswerResumesOnlyAPausedDirectorThatAwaitsIt) {
  Story story;
  story.Add(0.1, 0.1, Action::Pause, Condition::Always);
  story.director.Play();
  test::RunSeconds(0.3f);
  ASSERT_EQ(story.director.state(), DirectorState::Paused);
  // The clip was given no code, so -1 is the answer it awaits.
  story.control().ActionFinish(-1);
  EXPECT_EQ(story.director.state(), DirectorState::Playing);
  EXPECT_THAT(story.heard, ElementsAre("DO_ACTION -1"));
}

TEST(StoryLibrary, RecordsItsArgumentAndGivesNothing) {
  SceneObject& object = SceneObject::Create("library");
  EXPECT_FALSE(StoryLibrary::GetStoryLibrary(&object));
  EXPECT_EQ(StoryLibrary::gameObj.Get(), &object);
  StoryLibrary::gameObj = nullptr;
}

}  // namespace
}  // namespace waystone
