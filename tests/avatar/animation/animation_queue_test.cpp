/*
 * Checks how the animation queue plays a chain of states on an animator, fading to the next one
 * when the clip of the current one has run its length. Animators are registered under a tag in
 * queue.animations; PlayAnimation then starts a routine for that tag and keeps it in m_Queues.
 * Controller and Rig build animators with clips of known length, so the tests can let a set time
 * pass and look at the state reached.
 */
#include <gtest/gtest.h>

#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

// States A, B and C over clips of these names and lengths; "idle" is where an animator starts.
Ref<AnimatorController> Controller(std::initializer_list<std::pair<std::string, float>> clips) {
  std::string states = R"({"name": "idle"})";
  std::map<std::string, Ref<AnimationClip>> byName;
  // States are named by the order of the clips, the first being A, whatever the clip is called.
  // The names repeat after three, so pass at most three clips.
  const char* stateNames[] = {"A", "B", "C"};
  int next = 0;
  for (const auto& [name, seconds] : clips) {
    Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
    clip->set_name(name);
    clip->set_length(seconds);
    byName[name] = clip;
    states += Format(R"(, {{"name": "{0}", "clip": "{1}"}})", stateNames[next++ % 3], name);
  }
  return AnimatorController::FromJson(Format(R"({{"defaultState": "idle", "states": [{0}]}})", states),
                                      [&](const std::string& name) { return byName.at(name); });
}

Animator& Rig(std::string name, Ref<AnimatorController> controller) {
  SceneObject& model = SceneObject::Create(std::move(name));
  SceneObject::Create("Bone", &model.transform());
  Animator& animator = model.AddComponent<Animator>();
  animator.set_runtimeAnimatorController(std::move(controller));
  return animator;
}

// During a fade the current state is still the old one, so tests that may fall into a fade also
// look at IsInTransition or the next state.
bool IsIn(const Animator& animator, std::string_view state) {
  return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
}

struct QueueTest : ::testing::Test {
  XGUIAvatarAnimationQueue& queue = SceneObject::Create("XAvatar").AddComponent<XGUIAvatarAnimationQueue>();
};

TEST_F(QueueTest, PlaysTheFirstStateAtOnceThenFadesToTheNextAfterItsClip) {
  Animator& body = Rig("body", Controller({{"hero_A", 1}, {"hero_B", 0.5f}}));
  queue.animations[0] = &body;
  // The first part is the clip prefix and the rest are states, so A lasts as long as hero_A, 1
  // second. At 0.9 seconds A still plays and at 1.1 the fade has begun. At 1.7 the 0.5 seconds of
  // hero_B are over too, and the chain has ended.
  queue.PlayAnimation("hero|A|B", 0);
  EXPECT_TRUE(IsIn(body, "A"));
  EXPECT_FALSE(body.IsInTransition(0)) << "the first state plays directly";
  EXPECT_EQ(queue.animation.Get(), &body);

  test::RunSeconds(0.9f);
  EXPECT_TRUE(IsIn(body, "A"));
  test::RunSeconds(0.2f);
  EXPECT_TRUE(body.IsInTransition(0) || IsIn(body, "B"));
  EXPECT_TRUE(body.GetNextAnimatorStateInfo(0).IsName("B") || IsIn(body, "B"));
  EXPECT_TRUE(queue.m_Queues.at(0).isRunning());

  test::RunSeconds(0.6f);
  EXPECT_TRUE(IsIn(body, "B")) << "the last state keeps playing";
  EXPECT_FALSE(queue.m_Queues.at(0).isRunning());
}

TEST_F(QueueTest, StartingATagAgainReplacesItsChainAndPlaysDirectlyAgain) {
  Animator& body = Rig("body", Controller({{"hero_A", 1}, {"hero_B", 5}}));
  queue.animations[0] = &body;
  queue.PlayAnimation("hero|A|B", 0);
  // A copy is kept because the next call puts a new routine under tag 0, and the old one must be
  // seen to stop.
  const Routine first = queue.m_Queues.at(0);
  test::RunSeconds(1.2f);
  ASSERT_FALSE(IsIn(body, "A"));

  queue.PlayAnimation("hero|A|B", 0);
  EXPECT_FALSE(first.isRunning());
  EXPECT_TRUE(IsIn(body, "A"));
  EXPECT_FALSE(body.IsInTransition(0));
}

TEST_F(QueueTest, TagsRunSideBySideOnTheirOwnAnimatorsAndSeekTheirSuffixedClips) {
  Animator& body = Rig("body", Controller({{"hero_A", 1}, {"hero_B", 1}}));
  Animator& mount = Rig("mount", Controller({{"hero_A", 2}, {"hero_B", 1}}));
  Animator& jianjia = Rig("jianjia", Controller({{"herojj_A", 1}, {"hero_B", 1}}));
  // Tag 9 adds jj to the prefix and so looks for herojj_A, then herojj_B. At 1.5 seconds the body
  // has passed its clip of 1 second, the mount is still within its 2, and the third stays in A for
  // want of the second clip.
  queue.animations = {{0, &body}, {3, &mount}, {9, &jianjia}};
  queue.PlayAnimation("hero|A|B", 0);
  queue.PlayAnimation("hero|A|B", 3);
  queue.PlayAnimation("hero|A|B", 9);
  EXPECT_TRUE(IsIn(body, "A") && IsIn(mount, "A") && IsIn(jianjia, "A"));
  EXPECT_EQ(queue.animation.Get(), &jianjia);

  test::RunSeconds(1.5f);
  EXPECT_TRUE(IsIn(body, "B")) << "the body went on after its own clip";
  EXPECT_TRUE(IsIn(mount, "A")) << "the mount's clip is longer";
  EXPECT_TRUE(IsIn(jianjia, "A")) << "tag 9 seeks herojj_B, which it lacks";
}

TEST_F(QueueTest, NothingPlaysWithoutStatesAnAnimatorOrAController) {
  Animator& body = Rig("body", Controller({{"hero_A", 1}}));
  queue.animations[0] = &body;
  // Without states a routine is still stored, but it ends within two frames and plays nothing. The
  // cases below store no entry at all, so their checks use contains and not at.
  queue.PlayAnimation("hero", 0);
  EXPECT_TRUE(IsIn(body, "idle"));
  test::RunFrames(2);
  EXPECT_FALSE(queue.m_Queues.at(0).isRunning());

  queue.PlayAnimation("hero|A", 7);
  EXPECT_FALSE(queue.m_Queues.contains(7)) << "an unregistered tag";

  Animator& bare = Rig("bare", nullptr);
  queue.animations[3] = &bare;
  queue.PlayAnimation("hero|A", 3);
  queue.animations[6] = nullptr;
  queue.PlayAnimation("hero|A", 6);
  Animator& gone = Rig("gone", Controller({{"hero_A", 1}}));
  queue.animations[11] = &gone;
  // The entry under tag 11 outlives its animator and must then read as null; gone itself must not
  // be used any more.
  gone.sceneObject().DestroyImmediate();
  queue.PlayAnimation("hero|A", 11);
  EXPECT_FALSE(queue.m_Queues.contains(3) || queue.m_Queues.contains(6) || queue.m_Queues.contains(11));
}

TEST_F(QueueTest, AChainEndsQuietlyWhenItsAnimatorGoes) {
  Animator& body = Rig("body", Controller({{"hero_A", 0.5f}, {"hero_B", 1}}));
  queue.animations[0] = &body;
  queue.PlayAnimation("hero|A|B", 0);
  // The chain sees the inactive animator when the 0.5 seconds of hero_A are over, and ends without
  // moving on to B.
  body.sceneObject().SetActive(false);
  test::RunSeconds(0.7f);
  EXPECT_FALSE(queue.m_Queues.at(0).isRunning()) << "an inactive animator ends the chain";
  EXPECT_FALSE(IsIn(body, "B"));

  body.sceneObject().SetActive(true);
  queue.PlayAnimation("hero|A|B", 0);
  body.sceneObject().DestroyImmediate();
  test::RunSeconds(0.7f);
  EXPECT_FALSE(queue.m_Queues.at(0).isRunning());
}

TEST_F(QueueTest, DisablingStopsEveryChainAndForgetsTheAnimators) {
  Animator& body = Rig("body", Controller({{"hero_A", 1}, {"hero_B", 1}}));
  queue.animations[0] = &body;
  queue.PlayAnimation("hero|A|B", 0);
  // Disabling clears the registered animators but leaves the stopped routine in m_Queues. The
  // animator itself plays on in A, so after 1.5 seconds it has not reached B.
  queue.set_enabled(false);
  EXPECT_FALSE(queue.m_Queues.at(0).isRunning());
  EXPECT_TRUE(queue.animations.empty());
  test::RunSeconds(1.5f);
  EXPECT_TRUE(IsIn(body, "A"));
}

TEST_F(QueueTest, AClipLengthIsTheFirstOfThatNameInTheTagsController) {
  Animator& body = Rig("body", Controller({{"hero_A", 1.25f}, {"hero_B", 2}}));
  Animator& mount = Rig("mount", Controller({{"hero_A", 3}}));
  queue.animations = {{0, &body}, {3, &mount}};
  EXPECT_FLOAT_EQ(queue.GetAnimClipLength("hero_A", 0), 1.25f);
  // Asking for a length also makes that tag's animator the current one in queue.animation. An
  // unknown clip or tag gives 0.
  EXPECT_EQ(queue.animation.Get(), &body);
  EXPECT_FLOAT_EQ(queue.GetAnimClipLength("hero_A", 3), 3);
  EXPECT_EQ(queue.animation.Get(), &mount);
  EXPECT_EQ(queue.GetAnimClipLength("hero_C", 0), 0);
  EXPECT_EQ(queue.GetAnimClipLength("hero_A", 9), 0);
}

}  // namespace
}  // namespace waystone
