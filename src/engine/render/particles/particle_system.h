#pragma once

#include "engine/base/animation_curve.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Each particle takes a value between the two.
struct FloatRange {
  float min = 0;
  float max = 0;
};

struct ColorKey {
  /// From 0 to 1.
  float time = 0;
  Color color = Color::white;
};

/// Particles emitted at once, `time` seconds into each round.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

/// Cone and box send their particles along z; the sphere sends them outward.
enum class ParticleShape { Cone, Sphere, Box };

/// Emits and moves particles, which the ParticleSystemRenderer beside it draws. Its calls also reach
/// the systems below it unless `withChildren` is false. The same seed gives the same particles.
class ParticleSystem final : public Component {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
  };
  static constexpr int c_ParticleLimit = 100'000;

  /// Resumes a paused system, and starts a stopped one over.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// Ends the emission; the particles live on.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  /// Runs it for `seconds`, from the beginning with `restart`, and leaves it paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);

  bool isPlaying() const { return m_Status == Status::Playing; }
  bool isPaused() const { return m_Status == Status::Paused; }
  bool isStopped() const { return m_Status == Status::Stopped; }
  /// Since it started, with the delay.
  float time() const { return static_cast<float>(m_Time); }
  int particleCount() const { return Count(m_Particles); }
  std::span<const Particle> particles() const { return m_Particles; }

  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  /// Of one round.
  float duration = 5;
  bool loop = true;
  /// Starts over whenever it is enabled.
  bool playOnAwake = true;
  float startDelay = 0;
  float simulationSpeed = 1;
  /// In the world, particles stay behind when the object moves.
  Space simulationSpace = Space::Self;
  int maxParticles = 1000;
  /// 0 picks one at random, once.
  int randomSeed = 0;

  /// Particles a second.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;
  /// Between the cone's axis and its side.
  float angle = 25;
  Vector3 boxSize = Vector3::one;

  FloatRange startLifetime{5, 5};
  FloatRange startSpeed{5, 5};
  FloatRange startSize{1, 1};
  FloatRange startRotation;
  Color startColor = Color::white;
  /// Degrees a second.
  float rotationSpeed = 0;
  float gravityModifier = 0;
  // Factors over a particle's life, from 0 to 1. Without keys they change nothing.
  AnimationCurve sizeOverLifetime;
  std::vector<ColorKey> colorOverLifetime;

 private:
  enum class Status { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void ForEachSystem(bool withChildren, const auto& act);
  void Rewind();
  void Advance(float seconds);
  void Fly(Particle& particle, float seconds) const;
  /// Both count from the end of the start delay.
  void EmitBetween(double before, double now);
  void Emit(int64_t number, float age);
  /// A place and a direction in its object's space.
  Ray PickStart();
  float Pick(FloatRange range);

  std::vector<Particle> m_Particles;
  uint64_t m_Chance = 0;
  Vector3 m_Acceleration;
  double m_Time = 0;
  Status m_Status = Status::Stopped;
  bool m_IsEmitting = false;
};

/// Draws the particles of the system on its object as squares that face each camera.
class ParticleSystemRenderer final : public Renderer {
 public:
  Bounds bounds() const override;

 private:
  Mesh* PrepareMesh(const View& view) override;
  Matrix4x4 meshToWorld() const override { return {}; }
  Material& defaultMaterial() const override { return Material::Shared("Particles/Default"); }
  Vector3 WorldPosition(const ParticleSystem& system, const ParticleSystem::Particle& particle) const;
  float sizeScale() const;

  Ref<Mesh> m_Mesh;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
};

}  // namespace waystone
