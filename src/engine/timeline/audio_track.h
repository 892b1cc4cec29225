#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/timeline/timeline_asset.h"

namespace waystone {

/// A clip of an audio track: a sound that starts when the playhead enters it.
class AudioClipAsset final : public ClipAsset {
 public:
  Ref<AudioClip> clip;
  bool loop = false;
  /// From 0 to 1, scaled by the clip's weight.
  float volume = 1;

  Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

/// Binds an audio source and plays its clips through it, one at a time: the one entered last.
/// A sound starts from its beginning, also after a jump into the middle of its clip; it pauses
/// and resumes with the director, and ends with its clip or the graph.
class AudioTrack final : public TrackAsset {
 public:
  const ClassInfo* bindingType() const override;
  const ClassInfo* defaultClipType() const override;
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount) override;
};

}  // namespace waystone
