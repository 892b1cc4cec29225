/*
 * Describes the particle system, its renderer and its value types to the reflection registry,
 * under names that begin with "Engine.". The small value types and the shape enum come first, then
 * the component whose fields use them. Settings are bound as fields marked Stored, while the state
 * of a run is offered through accessors without that mark.
 */
#include "engine/reflect/describe.h"
#include "engine/render/particles/particle_system.h"

namespace waystone {

BINDINGS(Particles) {
  // The constructor's arguments follow the order of the fields, min before max.
  registry.Value<FloatRange>("Engine.FloatRange")
      .Constructor<float, float>()
      .Field("min", &FloatRange::min, Stored)
      .Field("max", &FloatRange::max, Stored);

  registry.Value<ColorKey>("Engine.ColorKey")
      .Constructor<float, Color>()
      .Field("time", &ColorKey::time, Stored)
      .Field("color", &ColorKey::color, Stored);

  // The count is a whole number of particles, and the time is in seconds from the start of a lap.
  registry.Value<ParticleBurst>("Engine.ParticleBurst")
      .Constructor<float, int>()
      .Field("time", &ParticleBurst::time, Stored)
      .Field("count", &ParticleBurst::count, Stored);

  registry.Enum<ParticleShape>("Engine.ParticleShape")
      .Value("Cone", ParticleShape::Cone)
      .Value("Sphere", ParticleShape::Sphere)
      .Value("Box", ParticleShape::Box);

  registry.Class<ParticleSystemRenderer, Renderer>("Engine.ParticleSystemRenderer");

  // Play, Pause, Stop and Clear default to taking the children along, unlike OnEnable, which plays
  // its own system alone. The two defaults of Simulate are for withChildren and restart, so the
  // seconds have to be given. The stored randomSeed is also written at run time: when it is 0, a
  // rewind draws a new one into the same field.
  registry.Class<ParticleSystem, Component>("Engine.ParticleSystem")
      .Requires<ParticleSystemRenderer>()
      .Field("duration", &ParticleSystem::duration, Stored)
      .Field("loop", &ParticleSystem::loop, Stored)
      .Field("playOnAwake", &ParticleSystem::playOnAwake, Stored)
      .Field("startDelay", &ParticleSystem::startDelay, Stored)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed, Stored)
      .Field("simulationSpace", &ParticleSystem::simulationSpace, Stored)
      .Field("maxParticles", &ParticleSystem::maxParticles, Stored)
      .Field("randomSeed", &ParticleSystem::randomSeed, Stored)
      .Field("rateOverTime", &ParticleSystem::rateOverTime, Stored)
      .Field("bursts", &ParticleSystem::bursts, Stored)
      .Field("shape", &ParticleSystem::shape, Stored)
      .Field("radius", &ParticleSystem::radius, Stored)
      .Field("angle", &ParticleSystem::angle, Stored)
      .Field("boxSize", &ParticleSystem::boxSize, Stored)
      .Field("startLifetime", &ParticleSystem::startLifetime, Stored)
      .Field("startSpeed", &ParticleSystem::startSpeed, Stored)
      .Field("startSize", &ParticleSystem::startSize, Stored)
      .Field("startRotation", &ParticleSystem::startRotation, Stored)
      .Field("startColor", &ParticleSystem::startColor, Stored)
      .Field("rotationSpeed", &ParticleSystem::rotationSpeed, Stored)
      .Field("gravityModifier", &ParticleSystem::gravityModifier, Stored)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime, Stored)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime, Stored)
      .Property("isPlaying", &ParticleSystem::isPlaying)
      .Property("isPaused", &ParticleSystem::isPaused)
      .Property("isStopped", &ParticleSystem::isStopped)
      .Property("time", &ParticleSystem::time)
      .Property("particleCount", &ParticleSystem::particleCount)
      .Method("Play", &ParticleSystem::Play, Defaults(true))
      .Method("Pause", &ParticleSystem::Pause, Defaults(true))
      .Method("Stop", &ParticleSystem::Stop, Defaults(true))
      .Method("Clear", &ParticleSystem::Clear, Defaults(true))
      .Method("Simulate", &ParticleSystem::Simulate, Defaults(true, true));
}

}  // namespace waystone
