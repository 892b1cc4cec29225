#include "engine/render/renderers/skinned_mesh_renderer.h"

#include <GLES3/gl3.h>

#include "engine/objects/time.h"

namespace waystone {

/// The bones' matrices as shaders read them: a row of three texels for each, the matrix's top rows.
class BonePalette final : public Texture {
 public:
  BonePalette() : Texture(c_Width, 1) {}

  void Write(std::span<const Matrix4x4> matrices) {
    m_Height = std::max(1, Count(matrices));
    m_Rows.resize(static_cast<size_t>(m_Height) * c_Width);
    for (size_t bone = 0; bone < matrices.size(); ++bone) {
      const std::array<Vector4, 4>& c = matrices[bone].columns;
      m_Rows[bone * c_Width + 0] = {c[0].x, c[1].x, c[2].x, c[3].x};
      m_Rows[bone * c_Width + 1] = {c[0].y, c[1].y, c[2].y, c[3].y};
      m_Rows[bone * c_Width + 2] = {c[0].z, c[1].z, c[2].z, c[3].z};
    }
    m_IsStale = true;
  }

  Image ReadImage(PixelRect) override { throw Error("a bone palette holds no picture"); }

 private:
  static constexpr int c_Width = 3;

  bool canBeFiltered() const override { return false; }

  void BindCurrentContents() override {
    const bool grows = !m_GlTexture || m_Height != m_UploadedHeight;
    if (!m_GlTexture) CreateGlTexture();
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.name());
    if (!std::exchange(m_IsStale, false)) return;
    if (grows) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, c_Width, m_Height, 0, GL_RGBA, GL_FLOAT, m_Rows.data());
      m_UploadedHeight = m_Height;
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, c_Width, m_Height, GL_RGBA, GL_FLOAT, m_Rows.data());
    }
  }

  std::vector<Vector4> m_Rows{c_Width};
  int m_UploadedHeight = 0;
  bool m_IsStale = true;
};

namespace {

const PropertyId& PaletteId() {
  static const PropertyId id("_BonePalette");
  return id;
}

const PropertyId& BoneCountId() {
  static const PropertyId id("_BoneCount");
  return id;
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer() : m_Palette(MakeAsset<BonePalette>()) {
  m_Palette->set_name("bone palette");
  m_Skinning.SetTexture(PaletteId(), m_Palette);
  m_Skinning.SetFloat(BoneCountId(), 0);
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

Ref<Mesh> SkinnedMeshRenderer::mesh() {
  if (!sharedMesh || sharedMesh != m_OwnedMesh)
    set_mesh(sharedMesh ? sharedMesh->Clone() : MakeAsset<Mesh>());
  return sharedMesh;
}

void SkinnedMeshRenderer::set_mesh(Handle<Mesh> mesh) {
  sharedMesh = mesh;
  m_OwnedMesh = mesh;
}

Bounds SkinnedMeshRenderer::bounds() const {
  const Transform& space = rootBone ? *rootBone : transform();
  return m_LocalBounds.Transformed(space.localToWorldMatrix());
}

std::span<const Matrix4x4> SkinnedMeshRenderer::boneMatrices() {
  GatherBones();
  return m_Matrices;
}

void SkinnedMeshRenderer::GatherBones() {
  if (std::exchange(m_GatheredFrame, Time::frameCount()) == Time::frameCount()) return;
  const size_t count = sharedMesh ? sharedMesh->bindposes().size() : 0;
  m_Matrices.resize(count);
  const Matrix4x4 toObject = transform().worldToLocalMatrix();
  for (size_t i = 0; i < count; ++i) {
    const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
    m_Matrices[i] = bone ? toObject * bone->localToWorldMatrix() * sharedMesh->bindposes()[i] : Matrix4x4();
  }
  m_Palette->Write(m_Matrices);
  m_Skinning.SetFloat(BoneCountId(), static_cast<float>(count));
}

Mesh* SkinnedMeshRenderer::PrepareMesh(const View&) {
  if (!sharedMesh) return nullptr;
  if (sharedMesh->isSkinned()) GatherBones();
  return sharedMesh.Get();
}

const MaterialPropertyBlock* SkinnedMeshRenderer::skinning() const {
  return sharedMesh && sharedMesh->isSkinned() ? &m_Skinning : nullptr;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& into) {
  if (!sharedMesh) return into.Clear();
  std::vector<Vertex> vertices(sharedMesh->vertexData().begin(), sharedMesh->vertexData().end());
  if (sharedMesh->isSkinned()) {
    GatherBones();
    const std::span<const BoneWeight> weights = sharedMesh->boneWeights();
    for (size_t v = 0; v < vertices.size(); ++v) {
      Matrix4x4 sum;
      sum.columns = {};
      float total = 0;
      for (int k = 0; k < BoneWeight::c_Count; ++k) {
        const size_t bone = std::min<size_t>(weights[v].index(k), m_Matrices.size() - 1);
        for (size_t c = 0; c < 4; ++c) sum.columns[c] += m_Matrices[bone].columns[c] * weights[v].weight(k);
        total += weights[v].weight(k);
      }
      if (!(total > 0)) continue;
      for (Vector4& column : sum.columns) column /= total;
      vertices[v].position = sum.MultiplyPoint(vertices[v].position);
      vertices[v].normal = sum.MultiplyVector(vertices[v].normal).normalized();
    }
  }
  into.SetIndices({});
  into.SetVertexData(vertices);
  into.SetIndices(sharedMesh->indices(), sharedMesh->subMeshes());
}

}  // namespace waystone
