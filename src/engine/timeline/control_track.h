#pragma once

#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/timeline_asset.h"

namespace waystone {

/// A clip of a control track: for its length it controls an object of the scene, named by an
/// exposed reference. It shows the object (`active`), runs its particle systems to the clip's
/// time (`updateParticle`) and plays a director on it at that time (`updateDirector`).
class ControlClipAsset final : public ClipAsset {
 public:
  ExposedReference sourceGameObject;
  bool active = true;
  bool updateParticle = true;
  bool updateDirector = true;
  /// What the object's activation becomes when the graph goes.
  PostPlaybackState postPlayback = PostPlaybackState::Revert;

  Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
  ClipCaps clipCaps() const override { return ClipCaps::None; }
};

/// Binds nothing: each clip names its own object.
class ControlTrack final : public TrackAsset {
 public:
  const ClassInfo* defaultClipType() const override;
};

}  // namespace waystone
