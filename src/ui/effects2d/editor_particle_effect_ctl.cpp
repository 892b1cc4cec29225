#include "ui/effects2d/editor_particle_effect_ctl.h"

namespace waystone {
namespace {

// The step in which particles are simulated up to the pose, as a running system would be.
constexpr float c_SimulationStep = 0.03f;
// Seconds of a system's start delay that one unit of its delay stands for in a pose.
constexpr float c_DelayWeight = 0.3f;

}  // namespace

void EditorParticleEffectCtl::Simulate(float time) {
  if (!isInit) Collect();
  curTime = time;
  PoseAnimators();
  PoseAnimations();
  PoseParticles();
}

void EditorParticleEffectCtl::Collect() {
  isInit = true;
  for (auto& each : GetComponentsInChildren<ParticleSystem>(true)) m_Particles.emplace_back(each);
  for (auto& each : GetComponentsInChildren<Animation>(true)) m_Animations.emplace_back(each);
  for (auto& each : GetComponentsInChildren<Animator>(true)) m_Animators.emplace_back(each);
}

void EditorParticleEffectCtl::PoseAnimators() const {
  for (const auto& animator : m_Animators) {
    if (!animator || !animator->runtimeAnimatorController()) continue;
    const auto clips = animator->runtimeAnimatorController()->animationClips();
    if (clips.empty() || !clips.front() || clips.front()->length() <= 0) continue;
    const int current = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
    animator->Play(current, 0, curTime / clips.front()->length());
    animator->Update(0);
  }
}

void EditorParticleEffectCtl::PoseAnimations() const {
  for (const auto& animation : m_Animations) {
    if (animation && animation->clip) animation->clip->SampleAnimation(animation->sceneObject(), curTime);
  }
}

void EditorParticleEffectCtl::PoseParticles() const {
  for (const auto& system : m_Particles) {
    if (!system) continue;
    const float until = curTime + system->startDelay * c_DelayWeight;
    // The first step starts the system afresh; each later one goes on from the pose before it.
    bool first = true;
    for (float s = 0; s < until; first = false) {
      const float step = std::min(c_SimulationStep, until - s);
      s += step;
      system->Simulate(step, false, first);
    }
    if (system->isStopped()) {
      system->Play(false);
      system->Pause(false);
    }
  }
}

}  // namespace waystone
