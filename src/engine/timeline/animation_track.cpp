/*
 * Poses the objects below an animator by blending animation clips. A clip asset yields a playable
 * that just carries a handle to the asset. The mixer looks these behaviours up when the graph
 * starts, then in each frame adds the weighted clips to an AnimationPose and applies it.
 */
#include "engine/timeline/animation_track.h"

#include <memory>

#include "engine/animation/animation_pose.h"
#include "engine/animation/animator.h"

namespace waystone {
namespace {

class AnimationClipBehaviour final : public PlayableBehaviour {
 public:
  explicit AnimationClipBehaviour(Handle<AnimationClipAsset> clip) : clip(std::move(clip)) {}
  Handle<AnimationClipAsset> clip;
};

class AnimationMixer final : public PlayableBehaviour {
 public:
  void OnGraphStart(const Playable& playable) override {
    for (int i = 0; i < playable.inputCount(); ++i) {
      const Playable input = playable.GetInput(i);
      // An empty input is stored too, so that a position in m_Inputs stays equal to the input
      // number that GetInputWeight takes.
      m_Inputs.push_back({input, input.IsNull() ? nullptr : input.GetBehaviour<AnimationClipBehaviour>()});
    }
  }

  void ProcessFrame(const Playable& playable, const FrameInfo& /*info*/, Object* binding) override {
    auto* animator = As<Animator>(binding);
    if (!animator) return;
    // A pose belongs to one root transform, so another animator gets a new pose; otherwise it is
    // kept from frame to frame.
    if (!m_Pose || m_Pose->root().Get() != &animator->transform())
      m_Pose = std::make_unique<AnimationPose>(animator->transform());
    for (size_t i = 0; i < m_Inputs.size(); ++i) {
      const float weight = playable.GetInputWeight(static_cast<int>(i));
      const Input& input = m_Inputs[i];
      if (weight <= 0 || !input.behaviour || !input.behaviour->clip) continue;
      // Read in every frame: a script may swap the clip's animation while it plays.
      if (const AnimationClip* clip = input.behaviour->clip->clip.Get())
        m_Pose->Add(*clip, static_cast<float>(input.playable.time()), weight);
    }
    // Applied even when no clip was added, so that frames between clips still update the objects.
    m_Pose->Apply();
  }

 private:
  struct Input {
    Playable playable;
    AnimationClipBehaviour* behaviour;
  };

  std::vector<Input> m_Inputs;
  std::unique_ptr<AnimationPose> m_Pose;
};

}  // namespace

Playable AnimationClipAsset::CreatePlayable(PlayableGraph& graph, SceneObject& /*owner*/) {
  return graph.Add(AnimationClipBehaviour(this));
}

const ClassInfo* AnimationTrackAsset::bindingType() const { return &ClassOf<Animator>(); }
const ClassInfo* AnimationTrackAsset::defaultClipType() const { return &ClassOf<AnimationClipAsset>(); }

Playable AnimationTrackAsset::CreateTrackMixer(PlayableGraph& graph, SceneObject& /*owner*/, int inputCount) {
  return graph.AddPlayable(std::make_shared<AnimationMixer>(), inputCount);
}

}  // namespace waystone
