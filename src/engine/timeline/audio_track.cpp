/*
 * Plays a timeline's sounds through one bound audio source. In each frame the mixer picks the last
 * input that has weight and a sound, starts it when it differs from m_Sounding, and otherwise just
 * follows the volume. While m_Sounding is -1 the mixer has nothing started, and pausing, resuming
 * and stopping leave the source alone.
 */
#include "engine/timeline/audio_track.h"

#include "engine/audio/audio_source.h"

namespace waystone {
namespace {

/// What the mixer learns of a clip.
class AudioClipBehaviour final : public PlayableBehaviour {
 public:
  explicit AudioClipBehaviour(Handle<AudioClipAsset> clip) : clip(std::move(clip)) {}
  Handle<AudioClipAsset> clip;
};

class AudioMixerBehaviour final : public PlayableBehaviour {
 public:
  void ProcessFrame(const Playable& playable, const FrameInfo& /*info*/, Object* binding) override {
    auto* source = As<AudioSource>(binding);
    // Stops the old source while m_Source still names it. m_Sounding goes back to -1, so the new
    // source starts the sound afresh.
    if (source != m_Source.Get()) Silence();
    m_Source = source;
    const int sounding = Sounding(playable);
    if (sounding < 0) return Silence();
    AudioClipAsset* clip = SoundOf(playable, sounding);
    if (!source || !clip) return;
    // Set before the early return below, so that a fade is heard while the sound plays on: a clip
    // volume of 0.8 at weight 0.5 gives 0.4.
    source->volume = clip->volume * playable.GetInputWeight(sounding);
    if (sounding == m_Sounding) return;
    m_Sounding = sounding;
    source->set_clip(clip->clip);
    source->loop = clip->loop;
    source->Play();
  }

  void OnBehaviourPause(const Playable& /*playable*/, const FrameInfo& /*info*/) override {
    if (AudioSource* source = m_Source.Get(); source && m_Sounding >= 0) source->Pause();
  }

  void OnBehaviourPlay(const Playable& /*playable*/, const FrameInfo& /*info*/) override {
    if (AudioSource* source = m_Source.Get(); source && m_Sounding >= 0) source->UnPause();
  }

  void OnGraphStop(const Playable& /*playable*/) override { Silence(); }

 private:
  /// The last input that has weight and a sound. A file may put clips of another kind on the
  /// track; they play nothing.
  static int Sounding(const Playable& playable) {
    // Where inputs 0 and 1 overlap, 1 is played. If 1 loses its weight first, 0 is chosen again
    // and starts anew.
    for (int i = playable.inputCount() - 1; i >= 0; --i) {
      if (playable.GetInputWeight(i) > 0 && SoundOf(playable, i)) return i;
    }
    return -1;
  }

  static AudioClipAsset* SoundOf(const Playable& playable, int input) {
    const Playable clip = playable.GetInput(input);
    const auto* behaviour = clip.IsNull() ? nullptr : clip.GetBehaviour<AudioClipBehaviour>();
    return behaviour ? behaviour->clip.Get() : nullptr;
  }

  void Silence() {
    if (AudioSource* source = m_Source.Get(); source && m_Sounding >= 0) source->Stop();
    m_Sounding = -1;
  }

  Handle<AudioSource> m_Source;
  int m_Sounding = -1;
};

}  // namespace

Playable AudioClipAsset::CreatePlayable(PlayableGraph& graph, SceneObject& /*owner*/) {
  return graph.Add(AudioClipBehaviour(this));
}

const ClassInfo* AudioTrack::bindingType() const { return &ClassOf<AudioSource>(); }
const ClassInfo* AudioTrack::defaultClipType() const { return &ClassOf<AudioClipAsset>(); }

Playable AudioTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject& /*owner*/, int inputCount) {
  return graph.Add(AudioMixerBehaviour(), inputCount);
}

}  // namespace waystone
