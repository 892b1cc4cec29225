/*
 * Checks how a model's override controller is moved onto a shared base controller when the preview
 * component is added, and when it is left alone. The base is chosen by the prefix of the original
 * base's name, from the static fields controller and common. These fields outlive a test, so the
 * tests set them before adding the component and clear them afterwards. The last test covers the
 * list of clip pairs by itself.
 */
#include <gtest/gtest.h>

#include "avatar/parts/xavatar_animation_ex_split.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

Ref<AnimationClip> Clip(const char* name) {
  Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
  clip->set_name(name);
  return clip;
}

Ref<AnimatorController> Base(const char* name, const std::vector<Ref<AnimationClip>>& clips) {
  Ref<AnimatorController> controller = MakeAsset<AnimatorController>();
  controller->set_name(name);
  for (const Ref<AnimationClip>& clip : clips) {
    // State name and hash both come from the clip's name, so a clip and its state can be found by
    // the same word.
    controller->states.push_back(
        {.name = clip->name(), .nameHash = AnimatorHash(clip->name()), .motion = clip});
  }
  return controller;
}

struct Preview {
  Ref<AnimationClip> idle = Clip("idle"), run = Clip("run"), sprint = Clip("sprint");
  Ref<AnimatorOverrideController> authored;
  SceneObject& model = SceneObject::Create("model");
  Animator& animator = model.AddComponent<Animator>();

  explicit Preview(const char* baseName) {
    authored = MakeAsset<AnimatorOverrideController>(Base(baseName, {idle, run}));
    // run is replaced and idle is not, which lets a test tell a carried replacement from an empty
    // one.
    authored->set_Item("run", sprint);
    animator.set_runtimeAnimatorController(authored);
  }
};

TEST(XAvatarAnimationControllerPreview, RebasesAPlayerModelAndCarriesItsReplacementsByClipName) {
  Preview preview("GME_Player_hero");
  // A different object from the preview's own run clip. The two share only their name, so the
  // replacement can be carried across only by comparing names.
  const Ref<AnimationClip> sharedRun = Clip("run");
  XAvatarAnimationControllerPreview::controller = Base("GME_Player_shared", {Clip("idle"), sharedRun});
  // The swap happens inside this call: the controller is read back below without running a frame.
  preview.model.AddComponent<XAvatarAnimationControllerPreview>();

  const auto rebased = Handle<RuntimeAnimatorController>(preview.animator.runtimeAnimatorController())
                           .As<AnimatorOverrideController>();
  ASSERT_TRUE(rebased);
  // A new override controller is made, so the authored asset keeps its own base and can still be
  // used by other models.
  EXPECT_NE(rebased.Get(), preview.authored.Get());
  EXPECT_EQ(rebased->runtimeAnimatorController(), XAvatarAnimationControllerPreview::controller);
  EXPECT_EQ(rebased->get_Item("run"), preview.sprint);
  EXPECT_FALSE(rebased->get_Item("idle"));
  XAvatarAnimationControllerPreview::controller = nullptr;
}

TEST(XAvatarAnimationControllerPreview, KeepsTheControllerWithoutAMatchingSharedBase) {
  // Three ways to find no base: the player name is offered only a common base, the common name has
  // its base taken away below, and "Other" fits neither prefix.
  for (const char* baseName : {"GME_Player_hero", "GME_Common_door", "Other"}) {
    Preview preview(baseName);
    XAvatarAnimationControllerPreview::common = Base("GME_Common_shared", {Clip("idle")});
    if (std::string_view(baseName).starts_with("GME_Common"))
      XAvatarAnimationControllerPreview::common = nullptr;
    preview.model.AddComponent<XAvatarAnimationControllerPreview>();
    EXPECT_EQ(preview.animator.runtimeAnimatorController(), preview.authored) << baseName;
  }
  XAvatarAnimationControllerPreview::common = nullptr;
}

TEST(AnimationClipOverrides, ReadsAndReplacesTheFirstPairOfAClipName) {
  AnimationClipOverrides overrides(2);
  const Ref<AnimationClip> walk = Clip("walk"), run = Clip("run"), limp = Clip("limp");
  // Each pair holds the original clip first and its replacement second. An empty second entry
  // means the original is not replaced.
  overrides.pairs() = {{walk, nullptr}, {run, walk}};
  EXPECT_EQ(overrides.get_Item("run"), walk);
  EXPECT_FALSE(overrides.get_Item("swim"));
  overrides.set_Item("walk", limp);
  // No pair has the original "swim", so the call changes nothing and the list keeps its two
  // entries.
  overrides.set_Item("swim", limp);
  EXPECT_EQ(overrides.get_Item("walk"), limp);
  EXPECT_EQ(overrides.pairs().size(), 2U);
}

}  // namespace
}  // namespace waystone
