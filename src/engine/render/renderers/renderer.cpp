/*
 * Turns a renderer into draws for a camera or a shadow pass, and manages its materials and
 * property blocks. CollectDraws first rejects by layer, shadow setting and bounds, so that
 * PrepareMesh runs just for what the list sees, and then adds a draw per slot. Materials are
 * shared until material or materials is read, which puts clones in their slots.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/objects/time.h"
#include "engine/render/renderers/projector.h"

namespace waystone {
namespace {

constexpr int c_MaxSlots = 256;

}  // namespace

void Renderer::set_sharedMaterial(Handle<Material> material) {
  if (m_Materials.empty()) m_Materials.emplace_back();
  m_Materials[0] = material;
}

Material& Renderer::defaultMaterial() const { return Material::Shared("Lit"); }

Ref<Material> Renderer::Own(int slot) {
  Ref<Material>& material = m_Materials[slot];
  // A material that was cloned here before is returned as it is, so repeated reads do not pile up
  // copies.
  if (material && std::ranges::find(m_Owned, material) != m_Owned.end()) return material;
  // An empty slot gets a clone of the default material, so a caller's changes do not reach the
  // shared default.
  material = (material ? *material : defaultMaterial()).Clone();
  material->set_name(Format("{0} (Instance)", material->name()));
  std::erase(m_Owned, nullptr);
  m_Owned.push_back(material);
  return material;
}

Ref<Material> Renderer::material() {
  if (m_Materials.empty()) m_Materials.emplace_back();
  return Own(0);
}

std::vector<Ref<Material>> Renderer::materials() {
  if (m_Materials.empty()) m_Materials.emplace_back();
  for (int slot = 0; slot < Count(m_Materials); ++slot) Own(slot);
  return m_Materials;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block, std::optional<int> slot) {
  if (slot) {
    CheckIndex(*slot, c_MaxSlots);
    // Grows up to the slot asked for; blocks added on the way are empty and count as not set.
    if (*slot >= Count(m_SlotBlocks)) m_SlotBlocks.resize(*slot + 1);
  }
  MaterialPropertyBlock& kept = slot ? m_SlotBlocks[*slot] : m_Block;
  kept.Clear();
  if (block) kept = *block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, std::optional<int> slot) const {
  if (slot) CheckIndex(*slot, c_MaxSlots);
  // Reading does not grow the list: a slot that has no block gives an empty one.
  if (slot && *slot >= Count(m_SlotBlocks)) return block.Clear();
  block = slot ? m_SlotBlocks[*slot] : m_Block;
}

const MaterialPropertyBlock* Renderer::PropertiesOf(int slot) {
  // A slot's block replaces the renderer's own block whole; the two are not merged.
  if (slot < Count(m_SlotBlocks) && !m_SlotBlocks[slot].isEmpty()) return &m_SlotBlocks[slot];
  return m_Block.isEmpty() ? nullptr : &m_Block;
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform().localToWorldMatrix()); }

// Last frame counts too, so the answer holds before this frame is drawn: drawn in frame 10, it is
// visible in 10 and 11 but not in 12.
bool Renderer::isVisible() const { return m_LastDrawnFrame && Time::frameCount() - *m_LastDrawnFrame <= 1; }

void Renderer::CollectDraws(DrawList& list) {
  const int layer = sceneObject().layer();
  const bool castsOnly = list.isShadowCasters();
  if (!list.SeesLayer(layer) || (castsOnly && !castShadows)) return;
  const Bounds box = bounds();
  Mesh* mesh = list.Sees(box) ? PrepareMesh(list.view()) : nullptr;
  if (!mesh) return;
  if (castsOnly) list.EncloseCaster(box);
  // Casting a shadow does not count as being visible.
  if (!castsOnly) m_LastDrawnFrame = Time::frameCount();

  Draw draw{.mesh = mesh,
            .skinning = skinning(),
            .toWorld = meshToWorld(),
            .layer = layer,
            .receivesShadows = receiveShadows,
            .maskInteraction = maskInteraction};
  for (int slot = 0; slot < std::max(Count(m_Materials), mesh->subMeshCount()); ++slot) {
    Material* material = slot < Count(m_Materials) ? m_Materials[slot].Get() : nullptr;
    // Slots beyond the last sub-mesh draw that one again: 3 materials on 2 sub-meshes give
    // sub-meshes 0, 1 and 1.
    draw.subMesh = std::min(slot, mesh->subMeshCount() - 1);
    draw.material = material ? material : &defaultMaterial();
    draw.properties = PropertiesOf(slot);
    const SortKey key{sortingLayer, sortingOrder, draw.material->renderQueue(), box.center};
    list.Add(key, draw);
    // Projectors are cast on the first draw of a sub-mesh and not on its repeats, which would
    // project onto it twice.
    if (slot == draw.subMesh && !castsOnly) Projector::CastAll(list, key, draw, box);
  }
}

}  // namespace waystone
