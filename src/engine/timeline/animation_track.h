#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/timeline/timeline_asset.h"

namespace waystone {

/// A clip of an animation track: an animation clip, which may be swapped for another at run time.
class AnimationClipAsset final : public ClipAsset {
 public:
  Ref<AnimationClip> clip;

  Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

/// Binds an animator and poses the objects below it with its clips, each at its own time and
/// blended by the clips' weights. The clip's time runs from the clip's start, and the animation
/// clip's wrap mode carries it past its length. What no clip weighs fully keeps its rest value.
class AnimationTrackAsset final : public TrackAsset {
 public:
  const ClassInfo* bindingType() const override;
  const ClassInfo* defaultClipType() const override;
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount) override;
};

}  // namespace waystone
