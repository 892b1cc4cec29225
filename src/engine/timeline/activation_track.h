#pragma once

#include "engine/timeline/timeline_asset.h"

namespace waystone {

/// A clip of an activation track: its object is active while the playhead is inside it.
class ActivationClipAsset final : public ClipAsset {
 public:
  Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
  ClipCaps clipCaps() const override { return ClipCaps::None; }
};

/// Binds a scene object, active while any of its clips holds the playhead and inactive outside
/// them. When the graph goes, `postPlayback` decides: active, inactive, or as it was before.
class ActivationTrack final : public TrackAsset {
 public:
  PostPlaybackState postPlayback = PostPlaybackState::Revert;

  const ClassInfo* bindingType() const override;
  const ClassInfo* defaultClipType() const override;
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount) override;
};

}  // namespace waystone
