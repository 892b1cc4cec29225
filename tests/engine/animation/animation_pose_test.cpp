#include "engine/animation/animation_pose.h"

#include <gtest/gtest.h>

#include "engine/objects/scene_object.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

/// A clip that holds `value` from 0 to 1 second on one number of `property` of "Arm".
Ref<AnimationClip> Holding(const std::string& property, float value, const std::string& type = "") {
  Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
  clip->SetCurve("Arm", type, property, AnimationCurve({{0, value, 0, 0}, {1, value, 0, 0}}));
  return clip;
}

struct Rig {
  Rig() : root(SceneObject::Create("root").transform()), arm(SceneObject::Create("Arm", &root).transform()) {
    arm.set_localPosition({1, 2, 3});
  }
  Transform& root;
  Transform& arm;
};

TEST(AnimationPose, ClipsThatWeighLessThanOneKeepTheRestOfTheValueTheyFound) {
  const Rig rig;
  const Ref<AnimationClip> high = Holding("localPosition.y", 10), low = Holding("localPosition.y", 6);
  AnimationPose pose(rig.root);
  for (const auto& [highWeight, lowWeight, y] :
       {std::tuple{0.25f, 0.25f, 5.0f}, {0.5f, 0.5f, 8.0f}, {1.0f, 0.0f, 10.0f}, {0.0f, 0.5f, 4.0f}}) {
    pose.Add(*high, 0.5f, highWeight);
    pose.Add(*low, 0.5f, lowWeight);
    pose.Apply();
    // The numbers no clip keys keep their value.
    EXPECT_EQ(rig.arm.localPosition(), Vector3(1, y, 3)) << highWeight << " " << lowWeight;
  }
}

TEST(AnimationPose, AnApplyWritesOnlyWhatItsClipsReached) {
  const Rig rig;
  Transform& leg = SceneObject::Create("Leg", &rig.root).transform();
  Ref<AnimationClip> both = Holding("localPosition.x", 7);
  both->SetCurve("Leg", "", "localPosition.z", AnimationCurve({{0, 9, 0, 0}, {1, 9, 0, 0}}));
  const Ref<AnimationClip> arm = Holding("localPosition.x", 5);
  AnimationPose pose(rig.root);
  pose.Add(*both, 0, 1);
  pose.Apply();
  EXPECT_EQ(leg.localPosition(), Vector3(0, 0, 9));

  leg.set_localPosition({-1, -1, -1});
  pose.Add(*arm, 0, 1);
  pose.Add(*both, 0, 0);
  pose.Apply();
  EXPECT_EQ(rig.arm.localPosition(), Vector3(5, 2, 3));
  EXPECT_EQ(leg.localPosition(), Vector3(-1, -1, -1));
  // Nothing added: nothing written.
  rig.arm.set_localPosition({4, 4, 4});
  pose.Apply();
  EXPECT_EQ(rig.arm.localPosition(), Vector3(4, 4, 4));
}

/// A track that holds `at` on the whole position of the object at `path`.
AnimationTrack Placing(const std::string& path, Vector3 at) {
  return {.path = path,
          .target = TrackTarget::LocalPosition,
          .times = {0, 1},
          .values = {at.x, at.y, at.z, at.x, at.y, at.z}};
}

// The second clip keys the first's objects in another order, and the third has a path that finds
// nothing before its other track, so neither finds its targets by their order; a clip whose tracks
// change after it was added is sampled as it is now.
TEST(AnimationPose, ClipsKeyingTheSameObjectsInAnyOrderBlendAndAChangedClipIsSampledAsItIsNow) {
  const Rig rig;
  Transform& leg = SceneObject::Create("Leg", &rig.root).transform();
  const Ref<AnimationClip> first = MakeAsset<AnimationClip>(), second = MakeAsset<AnimationClip>(),
                           stray = MakeAsset<AnimationClip>();
  first->AddTrack(Placing("Arm", {2, 0, 0}));
  first->AddTrack(Placing("Leg", {0, 4, 0}));
  second->AddTrack(Placing("Leg", {0, 8, 0}));
  second->AddTrack(Placing("Arm", {6, 0, 0}));
  stray->AddTrack(Placing("Nowhere", {9, 9, 9}));
  stray->AddTrack(Placing("Arm", {10, 0, 0}));
  AnimationPose pose(rig.root);
  const auto blend = [&](float share) {
    pose.Add(*first, 0.5f, 1 - share);
    pose.Add(*second, 0.5f, share);
    pose.Apply();
  };
  blend(0.5f);
  EXPECT_EQ(rig.arm.localPosition(), Vector3(4, 0, 0));
  EXPECT_EQ(leg.localPosition(), Vector3(0, 6, 0));

  // The same path and target: the track is replaced, and the clip keeps its count of tracks.
  first->AddTrack(Placing("Arm", {-2, 0, 0}));
  blend(0.5f);
  EXPECT_EQ(rig.arm.localPosition(), Vector3(2, 0, 0));
  second->ClearCurves();
  second->AddTrack(Placing("Arm", {6, 0, 0}));
  blend(0.5f);
  EXPECT_EQ(rig.arm.localPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(leg.localPosition(), Vector3(0, 2, 0)) << "half of the first clip, and half of the rest it found";

  pose.Add(*stray, 0, 1);
  pose.Apply();
  EXPECT_EQ(rig.arm.localPosition(), Vector3(10, 0, 0));
}

/// Destroys another object as its own is deactivated.
class DestroysOnDisable final : public Component {
 public:
  SceneObject* victim = nullptr;

 private:
  void OnDisable() override {
    if (victim) std::exchange(victim, nullptr)->DestroyImmediate();
  }
};

/// A clip that turns "Leg" and, unless `deactivates` is false, first deactivates "Arm".
Ref<AnimationClip> TurningTheLeg(bool deactivates) {
  Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
  if (deactivates) clip->SetCurve("Arm", "", "m_IsActive", AnimationCurve({{0, 0, 0, 0}, {1, 0, 0, 0}}));
  clip->SetCurve("Leg", "", "localPosition.z", AnimationCurve({{0, 9, 0, 0}, {1, 9, 0, 0}}));
  return clip;
}

// A pose keeps the objects it found from one Apply to the next; one destroyed meanwhile, or while
// it writes, is skipped, and what is made in its room later is nothing of the pose's.
TEST(AnimationPose, ATargetDestroyedBeforeOrDuringAnApplyIsSkippedAndWhatTakesItsRoomIsNotWritten) {
  for (const bool duringApply : {false, true}) {
    const Rig rig;
    SceneObject& leg = SceneObject::Create("Leg", &rig.root);
    rig.arm.sceneObject().AddComponent<DestroysOnDisable>().victim = duringApply ? &leg : nullptr;
    const Ref<AnimationClip> clip = TurningTheLeg(duringApply);
    AnimationPose pose(rig.root);
    if (!duringApply) {
      pose.Add(*clip, 0, 1);
      pose.Apply();
      EXPECT_EQ(leg.transform().localPosition(), Vector3(0, 0, 9));
      leg.DestroyImmediate();
    }
    pose.Add(*clip, 0, 1);
    pose.Apply();
    EXPECT_TRUE(leg.isDestroyed()) << duringApply;
    // Its storage lasts until the frame ends, unwritten since it was destroyed.
    EXPECT_EQ(leg.transform().localPosition(), Vector3(0, 0, duringApply ? 0 : 9)) << duringApply;
    // The storage of destroyed objects is freed between frames, and a new transform may take it.
    test::RunFrames();
    Transform& other = SceneObject::Create("Other").transform();
    pose.Add(*clip, 0, 1);
    pose.Apply();
    EXPECT_EQ(other.localPosition(), Vector3::zero) << duringApply;
    other.sceneObject().DestroyImmediate();
    rig.root.sceneObject().DestroyImmediate();
  }
}

TEST(AnimationPose, AMaterialTrackWritesTheRenderersPropertyBlockBlendedWithWhatItHad) {
  const Rig rig;
  auto& renderer = rig.arm.sceneObject().AddComponent<MeshRenderer>();
  MaterialPropertyBlock block;
  block.SetFloat(PropertyId("_Glow"), 2);
  renderer.SetPropertyBlock(&block);
  const Ref<AnimationClip> glow = Holding("material._Glow", 6, "MeshRenderer");
  AnimationPose pose(rig.root);
  for (const auto& [weight, expected] : {std::pair{1.0f, 6.0f}, {0.5f, 4.0f}}) {
    pose.Add(*glow, 0.5f, weight);
    pose.Apply();
    renderer.GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(PropertyId("_Glow")), expected) << weight;
  }
}

}  // namespace
}  // namespace waystone
