/*
 * Turns the particles of the ParticleSystem on the same object into one mesh of quads that face
 * the view, rebuilt at each PrepareMesh. Positions and sizes are brought into world space here,
 * since meshToWorld adds no transform of its own. The bounds and the mesh share WorldPosition and
 * sizeScale, so that the box used for culling follows the quads that are drawn.
 */
#include "engine/render/meshes/primitives.h"
#include "engine/render/particles/particle_system.h"

namespace waystone {
namespace {

constexpr Vector2 c_Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

}  // namespace

Vector3 ParticleSystemRenderer::WorldPosition(const ParticleSystem& system,
                                              const ParticleSystem::Particle& particle) const {
  return system.simulationSpace == Space::World ? particle.position
                                                : transform().TransformPoint(particle.position);
}

float ParticleSystemRenderer::sizeScale() const {
  // The length of the object's x axis in the world stands for its whole scale: a scale of (3, 1,
  // 1) gives 3. It applies to particles simulated in world space too.
  return transform().TransformVector(Vector3::right).magnitude();
}

Bounds ParticleSystemRenderer::bounds() const {
  const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (!system || system->particleCount() == 0) return {transform().position(), Vector3::zero};
  Bounds box(WorldPosition(*system, system->particles()[0]), Vector3::zero);
  float largest = 0;
  for (const ParticleSystem::Particle& particle : system->particles()) {
    box.Encapsulate(WorldPosition(*system, particle));
    largest = std::max(largest, std::abs(system->SizeOf(particle)));
  }
  // A quad can face any way and turn by any angle, so the margin is half its diagonal: size 2 at
  // scale 1 adds about 1.41 on each axis.
  box.extents += Vector3::one * (largest * sizeScale() / std::numbers::sqrt2_v<float>);
  return box;
}

Mesh* ParticleSystemRenderer::PrepareMesh(const View& view) {
  const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (!system || system->particleCount() == 0) return nullptr;
  const float scale = sizeScale();
  const Vector3 viewRight = view.right(), viewUp = view.up(), normal = -view.forward();
  m_Vertices.clear();
  m_Indices.clear();
  for (const ParticleSystem::Particle& particle : system->particles()) {
    const float angle = particle.rotation * c_DegreesToRadians, size = system->SizeOf(particle) * scale;
    // At 90 degrees, right becomes -viewUp and up becomes viewRight, so a positive rotation turns
    // clockwise on screen.
    const Vector3 right = (viewRight * std::cos(angle) - viewUp * std::sin(angle)) * size;
    const Vector3 up = (viewRight * std::sin(angle) + viewUp * std::cos(angle)) * size;
    const Vector3 origin = WorldPosition(*system, particle) - (right + up) / 2;
    const Color32 color = system->ColorOf(particle);
    // Comes before the corners are pushed, while the size is still the index of this quad's first
    // vertex.
    AppendQuadIndices(m_Indices, m_Vertices.size());
    for (const Vector2 uv : c_Corners)
      m_Vertices.push_back({origin + right * uv.x + up * uv.y, color, uv, uv, normal});
  }
  if (!m_Mesh) m_Mesh = MakeAsset<Mesh>();
  m_Mesh->SetVertexData(m_Vertices);
  m_Mesh->SetIndices(m_Indices);
  return m_Mesh.Get();
}

}  // namespace waystone
