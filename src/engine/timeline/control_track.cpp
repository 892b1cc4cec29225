/*
 * Carries out a control clip: CreatePlayable resolves the target object, finds a director on it
 * and hands both to a behaviour. The behaviour notes the target's activation at graph start,
 * switches it on as the clip begins, and passes the clip's time to particles and nested director
 * each frame. Leaving the clip hides the target again, while the end of the graph applies the
 * post-playback choice.
 */
#include "engine/timeline/control_track.h"

#include "engine/render/particles/particle_system.h"
#include "engine/timeline/director.h"

namespace waystone {
namespace {

class ControlBehaviour final : public PlayableBehaviour {
 public:
  ControlBehaviour(Handle<ControlClipAsset> clip, Handle<SceneObject> target, Handle<Director> nested)
      : m_Clip(std::move(clip)), m_Target(std::move(target)), m_Nested(std::move(nested)) {}

  void OnGraphStart(const Playable& /*playable*/) override {
    // Noted before the clip can switch the target on, since OnGraphStop needs the earlier value.
    if (SceneObject* target = m_Target.Get()) m_WasActive = target->activeSelf();
  }

  void OnBehaviourPlay(const Playable& /*playable*/, const FrameInfo& /*info*/) override {
    if (SceneObject* target = m_Target.Get(); target && m_Clip->active) target->SetActive(true);
  }

  void ProcessFrame(const Playable& playable, const FrameInfo& info, Object* /*binding*/) override {
    // RunParticles uses the target unchecked and relies on this test.
    if (!m_Target) return;
    if (m_Clip->updateParticle) RunParticles(playable.time());
    if (Director* nested = m_Nested.Get(); nested && m_Clip->updateDirector)
      nested->DriveTo(playable.time(), info.deltaTime);
  }

  void OnBehaviourPause(const Playable& /*playable*/, const FrameInfo& info) override {
    // A graph being destroyed passes Held, so the object is left for OnGraphStop to settle.
    if (info.effectivePlayState != PlayState::Paused) return;
    if (Director* nested = m_Nested.Get()) nested->EndDrive();
    if (SceneObject* target = m_Target.Get(); target && m_Clip->active) target->SetActive(false);
    m_ParticleTime = -1;
  }

  void OnGraphStop(const Playable& /*playable*/) override {
    if (Director* nested = m_Nested.Get()) nested->EndDrive();
    if (SceneObject* target = m_Target.Get(); target && m_Clip->active)
      ApplyPostPlayback(*target, m_Clip->postPlayback, m_WasActive);
  }

 private:
  /// On from where the systems stand, or over from the start after a jump back.
  void RunParticles(double time) {
    ParticleSystem* system = m_Target->GetComponent<ParticleSystem>().Get();
    if (!system) return;
    // With 1.0 reached, a time of 1.5 simulates 0.5 more, 0.4 restarts and runs 0.4, and 1.0 again
    // does nothing.
    if (m_ParticleTime < 0 || time < m_ParticleTime) {
      system->Simulate(static_cast<float>(time), true, true);
    } else if (time > m_ParticleTime) {
      system->Simulate(static_cast<float>(time - m_ParticleTime), true, false);
    }
    m_ParticleTime = time;
  }

  /// Read live, so that switching a clip off counts at once.
  Handle<ControlClipAsset> m_Clip;
  Handle<SceneObject> m_Target;
  Handle<Director> m_Nested;
  // Negative means not yet run in this pass of the clip, which forces a restart.
  double m_ParticleTime = -1;
  bool m_WasActive = false;
};

}  // namespace

Playable ControlClipAsset::CreatePlayable(PlayableGraph& graph, SceneObject& owner) {
  const Handle<SceneObject> target = sourceGameObject.Resolve<SceneObject>(graph.resolver());
  Handle<Director> nested = target ? target->GetComponent<Director>() : nullptr;
  // A director that controls itself would recurse.
  if (nested && &nested->sceneObject() == &owner) nested = nullptr;
  return graph.Add(ControlBehaviour(this, target, nested));
}

const ClassInfo* ControlTrack::defaultClipType() const { return &ClassOf<ControlClipAsset>(); }

}  // namespace waystone
