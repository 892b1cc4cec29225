#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/render/particles/particle_system.h"

namespace waystone {

/// Poses every particle system and animation below its object at one moment, so that an effect can be
/// looked at frame by frame while it is authored. What it poses is collected once, at the first call.
class EditorParticleEffectCtl final : public Component {
 public:
  void Simulate(float time);

  float curTime = 0;
  bool isSimulate = false;
  bool isInit = false;

 private:
  void Collect();
  void PoseAnimators() const;
  void PoseAnimations() const;
  void PoseParticles() const;

  std::vector<Handle<ParticleSystem>> m_Particles;
  std::vector<Handle<Animation>> m_Animations;
  std::vector<Handle<Animator>> m_Animators;
};

}  // namespace waystone
