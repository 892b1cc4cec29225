/*
 * Runs a particle system: its clock, its births and the flight of its particles. Play, Pause,
 * Stop, Clear and Simulate act on the system and, if asked, on those below it, by way of
 * ForEachSystem. OnUpdate and Simulate both move time on through Advance, which flies the living,
 * drops the dead and has EmitBetween give birth to those due in the step. Emit seeds m_Chance from
 * the particle's number, and each Pick then draws the next value from it, so the order of the
 * picks is part of the result.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr Vector3 c_Gravity{0, -9.81f, 0};
constexpr float c_ShortestDuration = 0.01f;

// Keys have to be sorted by time. Before the first key and after the last, the colour is that of
// the nearest one; between keys at 0.2 and 0.6, time 0.3 blends a quarter of the way.
Color Evaluate(std::span<const ColorKey> keys, float time) {
  if (keys.empty()) return Color::white;
  const auto next = std::ranges::find_if(keys, [&](const ColorKey& key) { return key.time > time; });
  if (next == keys.begin()) return next->color;
  const ColorKey& last = *std::prev(next);
  return next == keys.end() ? last.color
                            : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  m_Particles.clear();
  m_Status = Status::Stopped;
  m_IsEmitting = false;
}

void ParticleSystem::OnUpdate() {
  if (!isPlaying()) return;
  Advance(Time::deltaTime() * simulationSpeed);
  // Once emission has ended, the system goes on playing until its last particle has died.
  if (!m_IsEmitting && m_Particles.empty()) m_Status = Status::Stopped;
}

void ParticleSystem::ForEachSystem(bool withChildren, const auto& act) {
  const auto visit = [&](const auto& self, const Transform& node) -> void {
    for (const Transform* child : node.children()) {
      // Skips the whole branch below an inactive child, while an active child without a system is
      // still searched.
      if (!child->sceneObject().activeSelf()) continue;
      if (const Handle<ParticleSystem> system = child->GetComponent<ParticleSystem>()) act(*system);
      self(self, *child);
    }
  };
  act(*this);
  if (withChildren) visit(visit, transform());
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    // A paused system resumes where it was, and one that is emitting carries on. Only one that has
    // ended or been stopped starts its clock again.
    if (!system.isPaused() && !system.m_IsEmitting) system.Rewind();
    system.m_Status = Status::Playing;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    if (system.isPlaying()) system.m_Status = Status::Paused;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    system.m_IsEmitting = false;
    // Particles in flight live on after a stop, so the status stays Playing for OnUpdate to move
    // them, even if the system was paused.
    system.m_Status = system.m_Particles.empty() ? Status::Stopped : Status::Playing;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_Particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForEachSystem(withChildren, [&](ParticleSystem& system) {
    if (restart) system.m_Particles.clear();
    if (restart || system.isStopped()) system.Rewind();
    system.Advance(seconds * system.simulationSpeed);
    // Left paused, so OnUpdate does not add to the simulated time; Play goes on from here.
    system.m_Status = Status::Paused;
  });
}

void ParticleSystem::Rewind() {
  // Zero stands for no seed. The drawn one stays in the field, so later runs repeat the same
  // particles.
  if (randomSeed == 0) randomSeed = Random::Range(1, INT32_MAX);
  m_Time = 0;
  m_IsEmitting = true;
}

// Flight is worked out exactly, and each particle's chance comes from its number alone. So one step
// of an hour costs what one of a frame does, and ends with the same particles as many short ones.
void ParticleSystem::Advance(float seconds) {
  // The negated test turns away NaN as well as zero and negative steps.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  const Vector3 gravity = c_Gravity * gravityModifier;
  m_Acceleration = simulationSpace == Space::World ? gravity : transform().InverseTransformVector(gravity);
  // Has to come before the births, since Emit flies each new particle by its own age. It also
  // needs m_Acceleration, which is set above in the space of the simulation.
  for (Particle& particle : m_Particles) Fly(particle, seconds);
  std::erase_if(m_Particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });

  const double before = m_Time - startDelay;
  m_Time += seconds;
  if (m_IsEmitting) EmitBetween(before, m_Time - startDelay);
}

void ParticleSystem::Fly(Particle& particle, float seconds) const {
  // Position uses the velocity from before the step, so it is updated first. From rest at -9.81,
  // one step of 1 s gives -4.905, and so do two of 0.5 s: -1.22625, then -3.67875.
  particle.position += (particle.velocity + m_Acceleration * (seconds / 2)) * seconds;
  particle.velocity += m_Acceleration * seconds;
  particle.rotation += rotationSpeed * seconds;
  particle.age += seconds;
}

void ParticleSystem::EmitBetween(double before, double now) {
  const double round = std::max(duration, c_ShortestDuration);
  // What was born earlier is dead by now.
  const double from = std::max({before, 0.0, now - std::max(startLifetime.min, startLifetime.max)});
  const double until = loop ? now : std::min(now, round);
  // Stream and bursts share this limit, and each lap costs one as well, so a long step cannot loop
  // without end.
  int budget = c_ParticleLimit;

  // The steady stream's particle k is born at k / rate; bursts count their particles down from 0.
  for (double k = std::max(1.0, std::ceil(from * rateOverTime));
       rateOverTime > 0 && k / rateOverTime < until && budget-- > 0; ++k) {
    Emit(Truncate<int64_t>(k), static_cast<float>(now - k / rateOverTime));
  }
  for (double lap = std::floor(from / round); lap * round < until && budget-- > 0; ++lap) {
    int64_t number = -int64_t{Truncate(lap)} * c_ParticleLimit;
    for (const ParticleBurst& burst : bursts) {
      const double born = lap * round + burst.time;
      const bool isDue = burst.time < round && born >= from && born < until;
      for (int i = 0; isDue && i < burst.count && budget-- > 0; ++i)
        Emit(number - i, static_cast<float>(now - born));
      // Counted even when the burst is not due, so a particle has the same number however time is
      // cut up. In lap 0, bursts of 5 and 3 take 0 to -4 and -5 to -7.
      number -= burst.count;
    }
  }
  if (!loop && now >= round) m_IsEmitting = false;
}

void ParticleSystem::Emit(int64_t number, float age) {
  if (particleCount() >= std::min(maxParticles, c_ParticleLimit)) return;
  m_Chance = static_cast<uint64_t>(randomSeed) << 32 ^ static_cast<uint64_t>(number);
  const Ray start = PickStart();
  Particle particle{
      start.origin,       start.direction * Pick(startSpeed), 0, Pick(startLifetime), Pick(startSize),
      Pick(startRotation)};
  // EmitBetween reckons with the longest lifetime, so a particle that drew a shorter one may
  // already be dead.
  if (!(age < particle.lifetime)) return;
  if (simulationSpace == Space::World) {
    // World particles take the object's place at birth and do not follow it afterwards.
    particle.position = transform().TransformPoint(particle.position);
    particle.velocity = transform().TransformVector(particle.velocity);
  }
  Fly(particle, age);
  m_Particles.push_back(particle);
}

// A step of the SplitMix64 generator, which gives unrelated numbers for neighbouring seeds.
float ParticleSystem::Pick(FloatRange range) {
  uint64_t bits = m_Chance += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  // The top 24 bits fit a float exactly, so the fraction runs from 0 up to but not including 1.
  return Lerp(range.min, range.max, static_cast<float>(bits >> 40) / (1 << 24));
}

Ray ParticleSystem::PickStart() {
  if (shape == ParticleShape::Box) {
    constexpr FloatRange c_Across{-0.5f, 0.5f};
    // Braces evaluate the three picks from left to right, which keeps the result fixed for a given
    // seed.
    return {Scale(Vector3{Pick(c_Across), Pick(c_Across), Pick(c_Across)}, boxSize), Vector3::forward};
  }
  const float turn = Pick({0, 2 * c_Pi});
  const Vector2 outward(std::cos(turn), std::sin(turn));
  if (shape == ParticleShape::Sphere) {
    const float z = Pick({-1, 1});
    const Vector3 direction(outward * std::sqrt(1 - z * z), z);
    // The cube root spreads particles evenly through the volume: a pick of 0.125 lands at half the
    // radius, within which an eighth of the volume lies.
    return {direction * (radius * std::cbrt(Pick({0, 1}))), direction};
  }
  // The square root does the same for a disc: a pick of 0.25 gives a reach of 0.5. The tilt grows
  // with the reach, so at an angle of 30 degrees that particle leaves at 15.
  const float reach = std::sqrt(Pick({0, 1})), tilt = reach * angle * c_DegreesToRadians;
  return {Vector3(outward * (reach * radius)), Vector3(outward * std::sin(tilt), std::cos(tilt))};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (sizeOverLifetime.length() == 0) return particle.size;
  // Emit keeps no particle whose age has reached its lifetime, so the lifetime here is above zero.
  return particle.size * sizeOverLifetime.Evaluate(particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return startColor * Evaluate(colorOverLifetime, particle.age / particle.lifetime);
}

}  // namespace waystone
