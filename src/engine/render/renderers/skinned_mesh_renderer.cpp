#include "engine/render/renderers/skinned_mesh_renderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <map>
#include <new>
#include <set>

#include "engine/base/prefetch.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

/// Where the palettes' rows live: runs of whole cache lines, cut one after another from large blocks
/// in the order the palettes first take them. Renderers gathered in the order they were made so
/// write their bones in one stream through memory, as into one flat array, instead of into rooms
/// spread over the heap. A run given back goes to the next palette of its length, the lowest first.
/// Blocks are kept for the life of the process: the rows grow to the most that were taken at once.
/// Main thread only, as renderers are.
class PaletteRows {
 public:
  static PaletteRows& Instance() {
    // Never destroyed: palettes may outlive every static.
    static auto* const rows = new PaletteRows;
    return *rows;
  }

  /// A run of at least `count` rows, all zero.
  Vector4* Take(size_t count) {
    const size_t lines = LinesOf(count);
    std::byte* run = nullptr;
    if (auto free = m_Free.find(lines); free != m_Free.end() && !free->second.empty()) {
      run = *free->second.begin();
      free->second.erase(free->second.begin());
    } else {
      run = Cut(lines * c_CacheLineBytes);
    }
    std::memset(run, 0, lines * c_CacheLineBytes);
    return reinterpret_cast<Vector4*>(run);
  }
  /// A run that Take gave for `count` rows.
  void Give(Vector4* run, size_t count) { m_Free[LinesOf(count)].insert(reinterpret_cast<std::byte*>(run)); }

 private:
  static constexpr size_t c_BlockBytes = size_t{1} << 20;

  static size_t LinesOf(size_t count) {
    return (count * sizeof(Vector4) + c_CacheLineBytes - 1) / c_CacheLineBytes;
  }
  static std::byte* NewBlock(size_t bytes) {
    return static_cast<std::byte*>(::operator new(bytes, std::align_val_t{c_CacheLineBytes}));
  }

  std::byte* Cut(size_t bytes) {
    // A run larger than a block has a block of its own.
    if (bytes > c_BlockBytes) return NewBlock(bytes);
    if (bytes > m_Left) m_Next = NewBlock(c_BlockBytes), m_Left = c_BlockBytes;
    std::byte* const run = m_Next;
    m_Next += bytes;
    m_Left -= bytes;
    return run;
  }

  std::byte* m_Next = nullptr;
  size_t m_Left = 0;
  /// Runs given back, by their length in lines.
  std::map<size_t, std::set<std::byte*>> m_Free;
};

}  // namespace

/// The bones' matrices as shaders read them: a row of three texels for each, the matrix's top rows.
class BonePalette final : public Texture {
 public:
  BonePalette() : Texture(c_Width, 1) {}
  ~BonePalette() override {
    if (m_Rows != m_OneBone) PaletteRows::Instance().Give(m_Rows, m_RowCount);
  }

  /// Room for `bones`, whose rows are then written one by one.
  void Resize(size_t bones) {
    m_Height = std::max(1, static_cast<int>(bones));
    m_IsStale = true;
    const size_t count = static_cast<size_t>(m_Height) * c_Width;
    if (count == m_RowCount) return;
    if (m_Rows != m_OneBone) PaletteRows::Instance().Give(m_Rows, m_RowCount);
    m_Rows = count == c_Width ? m_OneBone : PaletteRows::Instance().Take(count);
    m_RowCount = count;
  }
  /// The top three rows of a * b * c, where b is affine: its fourth row is (0, 0, 0, 1), which the
  /// product skips as it would only add zeros, and a * b is then affine too. Four lanes at a time,
  /// in the order of a scalar product, so that both give the same numbers.
  void SetProduct(size_t bone, const Matrix4x4& a, const Matrix4x4& b, const Matrix4x4& c) {
    const Lanes left[4] = {Load(a.columns[0]), Load(a.columns[1]), Load(a.columns[2]), Load(a.columns[3])};
    const auto linear = [&](const Vector4& column) {
      return left[0] * column.x + left[1] * column.y + left[2] * column.z;
    };
    const Lanes ab[4] = {linear(b.columns[0]), linear(b.columns[1]), linear(b.columns[2]),
                         linear(b.columns[3]) + left[3]};
    const auto times = [&](const Vector4& column) {
      return ab[0] * column.x + ab[1] * column.y + ab[2] * column.z + ab[3] * column.w;
    };
    const Lanes x = times(c.columns[0]), y = times(c.columns[1]), z = times(c.columns[2]),
                w = times(c.columns[3]);
    // Columns to rows: the lanes of x and y, and of z and w, interleaved, then paired.
    const Lanes xy = __builtin_shufflevector(x, y, 0, 4, 1, 5),
                zw = __builtin_shufflevector(z, w, 0, 4, 1, 5);
    const Lanes xyHigh = __builtin_shufflevector(x, y, 2, 6, 3, 7),
                zwHigh = __builtin_shufflevector(z, w, 2, 6, 3, 7);
    Vector4* row = &m_Rows[bone * c_Width];
    Store(row[0], __builtin_shufflevector(xy, zw, 0, 1, 4, 5));
    Store(row[1], __builtin_shufflevector(xy, zw, 2, 3, 6, 7));
    Store(row[2], __builtin_shufflevector(xyHigh, zwHigh, 0, 1, 4, 5));
  }
  /// The identity.
  void SetBindPose(size_t bone) {
    Vector4* row = &m_Rows[bone * c_Width];
    row[0] = {1, 0, 0, 0};
    row[1] = {0, 1, 0, 0};
    row[2] = {0, 0, 1, 0};
  }
  Matrix4x4 Get(size_t bone) const {
    const Vector4* row = &m_Rows[bone * c_Width];
    Matrix4x4 m;
    m.columns = {{{row[0].x, row[1].x, row[2].x, 0},
                  {row[0].y, row[1].y, row[2].y, 0},
                  {row[0].z, row[1].z, row[2].z, 0},
                  {row[0].w, row[1].w, row[2].w, 1}}};
    return m;
  }

  Image ReadImage(PixelRect) override { throw Error("a bone palette holds no picture"); }

 private:
  static constexpr int c_Width = 3;
  /// Four floats that the compiler keeps in one register, on every processor that has them.
  using Lanes = float __attribute__((ext_vector_type(4)));

  static Lanes Load(const Vector4& v) {
    Lanes lanes;
    std::memcpy(&lanes, &v, sizeof(lanes));
    return lanes;
  }
  static void Store(Vector4& v, Lanes lanes) { std::memcpy(&v, &lanes, sizeof(lanes)); }

  bool canBeFiltered() const override { return false; }

  void BindCurrentContents() override {
    const bool grows = !m_GlTexture || m_Height != m_UploadedHeight;
    if (!m_GlTexture) CreateGlTexture();
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.name());
    if (!std::exchange(m_IsStale, false)) return;
    if (grows) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, c_Width, m_Height, 0, GL_RGBA, GL_FLOAT, m_Rows);
      m_UploadedHeight = m_Height;
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, c_Width, m_Height, GL_RGBA, GL_FLOAT, m_Rows);
    }
  }

  /// A palette of one bone keeps its rows in itself; a larger one takes them from PaletteRows.
  Vector4 m_OneBone[c_Width]{};
  Vector4* m_Rows = m_OneBone;
  size_t m_RowCount = c_Width;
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

SkinnedMeshRenderer* SkinnedMeshRenderer::s_LastMade = nullptr;

SkinnedMeshRenderer::SkinnedMeshRenderer() : m_Palette(MakeAsset<BonePalette>()) {
  m_Palette->set_name("bone palette");
  m_Skinning.SetTexture(PaletteId(), m_Palette);
  m_Skinning.SetFloat(BoneCountId(), 0);
  m_PreviousMade = std::exchange(s_LastMade, this);
  if (m_PreviousMade) m_PreviousMade->m_NextMade = this;
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() {
  if (m_PreviousMade) m_PreviousMade->m_NextMade = m_NextMade;
  if (m_NextMade) {
    m_NextMade->m_PreviousMade = m_PreviousMade;
  } else {
    s_LastMade = m_PreviousMade;
  }
}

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

std::vector<Matrix4x4> SkinnedMeshRenderer::boneMatrices() {
  GatherBones();
  std::vector<Matrix4x4> matrices;
  const size_t count = static_cast<size_t>(m_BoneCount);
  for (size_t bone = 0; bone < count; ++bone) matrices.push_back(m_Palette->Get(bone));
  return matrices;
}

void SkinnedMeshRenderer::GatherBones() {
  if (std::exchange(m_GatheredFrame, Time::frameCount()) != Time::frameCount()) UpdateBoneMatrices();
}

void SkinnedMeshRenderer::PrefetchFields() const { PrefetchBetween(&sharedMesh, &m_WorldToObject + 1); }

void SkinnedMeshRenderer::PrefetchChain() const {
  PrefetchBytes(bones.data(), std::min(bones.size(), 2 * c_BonesAhead) * sizeof(Handle<Transform>));
  if (const BonePalette* palette = m_HeldPalette.Get(m_Palette)) PrefetchBytes(palette, sizeof(BonePalette));
  if (const Transform* own = m_HeldTransform.Get(m_Transform)) own->PrefetchMatrix();
}

void SkinnedMeshRenderer::UpdateBoneMatrices() {
  // Each step of the next renderers' chain of loads is asked for a renderer before it is needed:
  // the one after next's fields, then the next one's bone list, palette and transform, which its
  // fields, asked for by the gathering before this one, now lead to.
  if (const SkinnedMeshRenderer* next = m_NextMade) {
    if (const SkinnedMeshRenderer* after = next->m_NextMade) after->PrefetchFields();
    next->PrefetchChain();
  }
  m_GatheredFrame = Time::frameCount();
  const std::span<const Matrix4x4> bindposes =
      sharedMesh ? sharedMesh->bindposes() : std::span<const Matrix4x4>();
  BonePalette* const held = m_HeldPalette.Get(m_Palette);
  BonePalette& palette = held ? *held : *m_Palette;
  palette.Resize(bindposes.size());
  if (m_Transform.instanceId() == 0) m_Transform = transform();
  const Transform* own = m_HeldTransform.Get(m_Transform);
  // Most renderers stand still in their skeleton: their inverse is kept.
  if (const Matrix4x4& toWorld = (own ? *own : transform()).localToWorldMatrix();
      toWorld != m_ObjectToWorld) {
    m_ObjectToWorld = toWorld;
    m_WorldToObject = toWorld.inverse();
  }
  const size_t bound = std::min(bindposes.size(), bones.size());
  // The bones lie apart on the heap: each is asked for a few bones before its turn, so that its loads
  // overlap the products before it. All at once, they would queue up and stall the first products.
  // Nothing here calls out, so a bone found when it is asked for is still there at its turn: each is
  // looked up once.
  std::array<const Transform*, c_BonesAhead> asked{};
  const auto ask = [&](size_t i) {
    const Transform* bone = i < bound ? bones[i].Get() : nullptr;
    if (bone) bone->PrefetchMatrix();
    asked[i % c_BonesAhead] = bone;
  };
  for (size_t i = 0; i < c_BonesAhead; ++i) ask(i);
  for (size_t i = 0; i < bound; ++i) {
    const Transform* bone = asked[i % c_BonesAhead];
    ask(i + c_BonesAhead);
    if (bone) {
      palette.SetProduct(i, m_WorldToObject, bone->localToWorldMatrix(), bindposes[i]);
    } else {
      palette.SetBindPose(i);
    }
  }
  for (size_t i = bound; i < bindposes.size(); ++i) palette.SetBindPose(i);
  if (const int count = static_cast<int>(bindposes.size()); count != m_BoneCount) {
    m_BoneCount = count;
    m_Skinning.SetFloat(BoneCountId(), static_cast<float>(count));
  }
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
    const std::vector<Matrix4x4> matrices = boneMatrices();
    const std::span<const BoneWeight> weights = sharedMesh->boneWeights();
    for (size_t v = 0; v < vertices.size(); ++v) {
      Matrix4x4 sum;
      sum.columns = {};
      float total = 0;
      for (int k = 0; k < BoneWeight::c_Count; ++k) {
        const size_t bone = std::min<size_t>(weights[v].index(k), matrices.size() - 1);
        for (size_t c = 0; c < 4; ++c) sum.columns[c] += matrices[bone].columns[c] * weights[v].weight(k);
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
