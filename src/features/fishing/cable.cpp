/*
 * Simulates a rope as point masses joined by distance constraints and copies the points to a line
 * renderer. OnWake builds the chain; each fixed step then integrates, relaxes the sticks and, for
 * hair, pins the ends, and OnLateUpdate draws the result. The particles are shared between the
 * list and the sticks, so each stage works on the same points.
 */
#include "features/fishing/cable.h"

#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr float c_TestTransition = 0.5f;

void Correct(Stick& stick) {
  // With length 1 and distance 3, each end moves 1 and the stick is exact again. With one end
  // locked a pass removes only half the error, 3 to 2 to 1.5, so more passes make a stiffer rope.
  Particle& a = *stick.particleA;
  Particle& b = *stick.particleB;
  const Vector3 delta = b.position - a.position;
  const float distance = delta.magnitude();
  if (distance == 0) return;  // coinciding particles give no direction to push along
  // Each unlocked end takes half of the correction, also when the other end is locked.
  const Vector3 half = delta * ((distance - stick.length) / distance * 0.5f);
  if (!a.locked) a.position += half;
  if (!b.locked) b.position -= half;
}

}  // namespace

void Cable::OnWake() {
  lineRenderer = GetComponent<LineRenderer>();
  if (lineRenderer) lineRenderer->set_positionCount(c_ParticleCount);
  particles.clear();
  sticks.clear();
  for (int i = 0; i < c_ParticleCount; ++i) particles.push_back(std::make_shared<Particle>());
  for (int i = 0; i + 1 < c_ParticleCount; ++i) {
    const auto& a = particles[i];
    const auto& b = particles[i + 1];
    sticks.push_back(std::make_shared<Stick>(Stick{a, b, Distance(a->position, b->position)}));
  }
  // Hair locks its first particle here, while its last one stays free and is put back by PinEnds
  // after each step.
  if (startPointLock || isHair) particles.front()->locked = true;
  if (endPointLock) particles.back()->locked = true;
}

void Cable::SetShowLine(bool show) {
  showLine = show;
  if (lineRenderer) lineRenderer->set_positionCount(show ? c_ParticleCount : 0);
}

void Cable::Test() {
  if (animator) animator->CrossFade(anim_name, c_TestTransition);
}

void Cable::OnFixedUpdate() { Simulate(Time::deltaTime()); }

void Cable::Simulate(float dt) {
  if (!target || !end_target || !lineRenderer || lineRenderer->positionCount() == 0) return;
  Integrate(dt);
  Relax();
  if (isHair) PinEnds();
}

void Cable::Integrate(float dt) {
  const Vector3 fall{0, -gravity * dt * dt, 0};
  for (const auto& particle : particles) {
    if (particle->locked) continue;
    const Vector3 next = particle->position + (particle->position - particle->oldPosition) + fall;
    // The old position is saved before the new one is written; the other way round the velocity
    // would always be zero.
    particle->oldPosition = particle->position;
    particle->position = next;
  }
}

void Cable::Relax() {
  // Sticks are corrected in place, so each one sees what the previous one moved. A stiffness of 0
  // or less applies no constraints.
  for (int pass = 0; pass < stiffness; ++pass)
    for (const auto& stick : sticks) Correct(*stick);
}

void Cable::PinEnds() {
  // Runs after Relax, which may have pulled the free end off its anchor, so the drawn ends sit
  // exactly on both transforms.
  particles.front()->position = target->position();
  particles.back()->position = end_target->position();
}

void Cable::OnLateUpdate() {
  if (!showLine || !lineRenderer) return;
  // The scripts may have given the line fewer positions than the rope has particles.
  const int count = std::min(lineRenderer->positionCount(), static_cast<int>(particles.size()));
  for (int i = 0; i < count; ++i) lineRenderer->SetPosition(i, particles[i]->position);
}

}  // namespace waystone
