/*
 * Switches a scene object on or off as a timeline plays. The mixer keeps its target active while
 * at least one input has weight; the clips' own playables carry a plain PlayableBehaviour. The
 * state that the target had beforehand is noted when the mixer first meets it, and is used when
 * the binding changes or the graph stops.
 */
#include "engine/timeline/activation_track.h"

#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

class ActivationMixer final : public PlayableBehaviour {
 public:
  explicit ActivationMixer(PostPlaybackState postPlayback) : m_PostPlayback(postPlayback) {}

  void ProcessFrame(const Playable& playable, const FrameInfo& /*info*/, Object* binding) override {
    auto* target = As<SceneObject>(binding);
    if (!target) return;
    if (m_Target.Get() != target) {
      // The old target is settled while m_Target and m_WasActive still describe it. Both are then
      // taken from the new one, before SetActive below can change its state.
      Restore();
      m_Target = target;
      m_WasActive = target->activeSelf();
    }
    bool active = false;
    for (int i = 0, count = playable.inputCount(); i < count; ++i) active |= playable.GetInputWeight(i) > 0;
    if (target->activeSelf() != active) target->SetActive(active);
  }

  void OnGraphStop(const Playable& /*playable*/) override { Restore(); }

 private:
  void Restore() {
    if (SceneObject* target = m_Target.Get()) ApplyPostPlayback(*target, m_PostPlayback, m_WasActive);
  }

  PostPlaybackState m_PostPlayback;
  Handle<SceneObject> m_Target;
  bool m_WasActive = false;
};

}  // namespace

Playable ActivationClipAsset::CreatePlayable(PlayableGraph& graph, SceneObject& /*owner*/) {
  return graph.Add(PlayableBehaviour());
}

const ClassInfo* ActivationTrack::bindingType() const { return &ClassOf<SceneObject>(); }
const ClassInfo* ActivationTrack::defaultClipType() const { return &ClassOf<ActivationClipAsset>(); }

Playable ActivationTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject& /*owner*/, int inputCount) {
  return graph.Add(ActivationMixer(postPlayback), inputCount);
}

}  // namespace waystone
