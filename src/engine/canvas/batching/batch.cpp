/*
 * Gathers graphics that share a key into one mesh and hands that to the draw list as a single
 * draw. Reset sets up the material properties for a key, Add records entries with their bounds,
 * and mesh() has to be filled before AddDraw, which skips a batch without a drawable mesh. Nested
 * masks each own one stencil bit, and the draws inside test the bits of the masks around them.
 */
#include "engine/canvas/batching/batch.h"

#include "engine/canvas/graphics/graphic.h"

namespace waystone {
namespace {

/// Each mask has a bit of the stencil, from this one down. The lowest two are left to the game's shaders.
constexpr int c_OutermostMaskBit = 0x40;
/// A mask's pixels that are more transparent than this do not count.
constexpr float c_MaskAlphaCutoff = 1.0f / 512;

int BitOfMask(int depth) { return c_OutermostMaskBit >> depth; }
// Depth 0 gives 0, depth 1 gives 0x40 and depth 2 gives 2 * (0x40 - 0x10) = 0x60.
int BitsOfMasksAround(int depth) { return 2 * (c_OutermostMaskBit - BitOfMask(depth)); }

Rect Union(Rect a, Rect b) { return Rect::MinMax(Min(a.min(), b.min()), Max(a.max(), b.max())); }

}  // namespace

void Batch::Reset(const BatchKey& key) {
  static const PropertyId c_MainTex("_MainTex");
  m_Key = key;
  m_Material = key.material;
  m_Entries.clear();
  m_Bounds.clear();
  m_GroupBounds.clear();
  isStale = true;
  m_Properties.Clear();
  if (key.texture) m_Properties.SetTexture(c_MainTex, key.texture);
  // Outside masks the material's own stencil state holds.
  if (key.stencil != StencilUse()) SetStencilProperties();
}

void Batch::SetStencilProperties() {
  static const PropertyId c_Reference("_Stencil"), c_Compare("_StencilComp"), c_Operation("_StencilOp"),
      c_ReadMask("_StencilReadMask"), c_WriteMask("_StencilWriteMask"), c_ColorMask("_ColorMask"),
      c_Cutoff("_AlphaCutoff");
  using enum StencilUse::Role;
  const auto [role, depth] = m_Key.stencil;
  const int ownBit = role == Masked ? 0 : BitOfMask(depth);
  // A mask at depth 1 tests for 0x40 and writes only 0x20: reference 0x60 sets its bit, and
  // Unmask's 0x40 clears it. The bits of the masks around it stay as they are.
  m_Properties.SetInt(c_Reference, BitsOfMasksAround(depth) | (role == Unmask ? 0 : ownBit));
  m_Properties.SetInt(c_Compare, static_cast<int>(CompareFunction::Equal));
  m_Properties.SetInt(c_ReadMask, BitsOfMasksAround(depth));
  m_Properties.SetInt(c_Operation, static_cast<int>(ownBit ? StencilOp::Replace : StencilOp::Keep));
  m_Properties.SetInt(c_WriteMask, ownBit);
  if (role != Masked) m_Properties.SetFloat(c_Cutoff, c_MaskAlphaCutoff);
  // These two change the stencil without showing a colour.
  if (role == HiddenMask || role == Unmask) m_Properties.SetInt(c_ColorMask, 0);
}

void Batch::Add(int entry, Rect bounds) {
  // The first of each 16 bounds opens a group, so the union has a real rectangle to start from.
  if (m_Bounds.size() % c_GroupSize == 0) m_GroupBounds.push_back(bounds);
  m_GroupBounds.back() = Union(m_GroupBounds.back(), bounds);
  m_Bounds.push_back(bounds);
  m_Entries.push_back(entry);
}

bool Batch::Overlaps(Rect bounds) const {
  for (size_t group = 0; group < m_GroupBounds.size(); ++group) {
    // A group that the bounds miss rules out its members with one test.
    if (!m_GroupBounds[group].Overlaps(bounds)) continue;
    const size_t end = std::min((group + 1) * c_GroupSize, m_Bounds.size());
    for (size_t i = group * c_GroupSize; i < end; ++i) {
      if (m_Bounds[i].Overlaps(bounds)) return true;
    }
  }
  return false;
}

Mesh& Batch::mesh() {
  if (!m_Mesh) m_Mesh = MakeAsset<Mesh>();
  return *m_Mesh;
}

void Batch::AddDraw(DrawList& list, SortKey order, const Matrix4x4& toWorld, bool testsBounds) {
  if (!m_Mesh || !m_Mesh->isDrawable() || !list.SeesLayer(m_Key.layer)) return;
  if (testsBounds && !list.Sees(m_Mesh->bounds().Transformed(toWorld))) return;
  Material& material = m_Material ? *m_Material : Graphic::defaultMaterial();
  // An opaque queue takes a graphic out of the canvas's order, to mark the stencil for models.
  if (material.renderQueue() <= RenderQueue::c_LastOpaque) order.queue = material.renderQueue();
  list.Add(order, {.mesh = m_Mesh.Get(),
                   .material = &material,
                   .properties = &m_Properties,
                   .toWorld = toWorld,
                   .layer = m_Key.layer});
}

}  // namespace waystone
