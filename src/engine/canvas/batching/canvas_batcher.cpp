/*
 * Turns the graphics under a canvas into fewer draw calls while keeping overlapping ones in tree
 * order. RefreshOrder lists the graphics by a walk of the tree, Update puts them into batches and
 * fills the meshes, and AddDraws passes those on, so they have to run in that order. NoteChange
 * records single changes in between, which Update tries to patch into the existing batches before
 * it chooses them anew. Entries are named by their index in m_Entries, which holds until the next
 * walk.
 */
#include "engine/canvas/batching/canvas_batcher.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/masks/mask.h"

namespace waystone {
namespace {

/// How many batches a graphic may pass on its way to one of its kind.
constexpr int c_MaxLookBack = 32;
/// With more graphics moved than this, choosing anew is cheaper than checking each.
constexpr int c_MaxMovesToCheck = 32;

}  // namespace

void CanvasBatcher::RefreshOrder(const Canvas& canvas) {
  if (!std::exchange(m_OrderIsStale, false)) return;
  m_Graphics.clear();
  m_Entries.clear();
  m_Changed.clear();
  m_BatchesAreStale = true;
  Walk(canvas.transform(), canvas, 0, 0);
}

void CanvasBatcher::Walk(const Transform& node, const Canvas& sortingCanvas, int layer, int maskDepth) {
  using enum StencilUse::Role;
  if (!node.sceneObject().activeInHierarchy()) return;
  if (const Canvas* canvas = Canvas::On(node)) {
    // A canvas that is off, or a nested one that overrides the sorting, ends the walk here with
    // its whole subtree.
    if (!canvas->isActiveAndEnabled() || (canvas != &sortingCanvas && canvas->overrideSorting())) return;
    layer = node.sceneObject().layer();
  }

  const Mask* mask = maskDepth < Mask::c_MaxDepth ? EnabledOn<Mask>(node) : nullptr;
  int maskEntry = c_None;
  ForEachEnabledOn<Graphic>(node, [&](Graphic& graphic) {
    StencilUse stencil{Masked, graphic.maskable() ? maskDepth : 0};
    // The first enabled graphic gives the mask its shape; without one the node does not mask.
    const bool isMask = mask && maskEntry == c_None;
    if (isMask) stencil = {mask->showMaskGraphic() ? ShownMask : HiddenMask, maskDepth};
    graphic.m_Entry = AddEntry(graphic, layer, stencil);
    if (isMask) maskEntry = graphic.m_Entry;
    m_Graphics.emplace_back(graphic);
  });

  const bool masks = maskEntry != c_None;
  for (const Transform* child : node.children()) Walk(*child, sortingCanvas, layer, maskDepth + masks);
  if (!masks) return;
  // Drawn after the children, the same graphic clears the mask's stencil bit, so that what follows
  // at this depth can use the bit again.
  const int unmask = AddEntry(*m_Entries[maskEntry].graphic, layer, {Unmask, maskDepth});
  m_Entries[maskEntry].unmask = unmask;
}

int CanvasBatcher::AddEntry(Graphic& graphic, int layer, StencilUse stencil) {
  m_Entries.push_back({graphic, {.layer = layer, .stencil = stencil}});
  return Count(m_Entries) - 1;
}

void CanvasBatcher::NoteChange(const Graphic& graphic) {
  // m_Entry may be left from an earlier walk, so both its range and the graphic found there are
  // checked.
  const int entry = graphic.m_Entry;
  // One that is not listed is hidden, or comes with the next walk.
  if (entry < 0 || entry >= Count(m_Entries) || m_Entries[entry].graphic != &graphic) return;
  NoteChange(entry);
  if (m_Entries[entry].unmask != c_None) NoteChange(m_Entries[entry].unmask);
}

void CanvasBatcher::NoteChange(int entry) {
  if (!std::exchange(m_Entries[entry].hasChanged, true)) m_Changed.push_back(entry);
}

// False when there is nothing to draw. Key and bounds then keep their old values, so a graphic
// that comes back unchanged fits its batch again.
bool CanvasBatcher::Refresh(Entry& entry) {
  const Graphic& graphic = *entry.graphic;
  entry.hasChanged = false;
  if (graphic.m_Placed.indexCount() == 0) return false;
  entry.key.material = graphic.m_DrawnMaterial;
  entry.key.texture = graphic.m_DrawnTexture;
  entry.bounds = graphic.m_PlacedBounds;
  return true;
}

void CanvasBatcher::Update() {
  if (std::exchange(m_BatchesAreStale, false) || !KeepBatches()) ChooseBatches();
  m_Changed.clear();
  for (Batch& batch : std::span(m_Batches).first(m_BatchCount)) {
    if (std::exchange(batch.isStale, false)) Fill(batch);
  }
}

bool CanvasBatcher::KeepBatches() {
  int moves = 0;
  for (const int index : m_Changed) {
    Entry& entry = m_Entries[index];
    const Rect before = entry.bounds;
    if (Refresh(entry)) {
      if (entry.batch == c_None || entry.key != m_Batches[entry.batch].key()) return false;
      if (entry.bounds != before && (++moves > c_MaxMovesToCheck || !IsDrawnInOrder(index))) return false;
    }
    if (entry.batch == c_None) continue;
    Batch& batch = m_Batches[entry.batch];
    batch.isStale = batch.isStale || !Patch(batch, entry);
  }
  return true;
}

// Entries in one batch draw in list order, so the order can go wrong only across batches: if entry
// 5 sits in batch 2, entry 3 in batch 4 would be drawn over it. That matters only where their
// bounds overlap.
bool CanvasBatcher::IsDrawnInOrder(int index) const {
  const Entry& entry = m_Entries[index];
  for (int other = 0; other < Count(m_Entries); ++other) {
    const int batch = m_Entries[other].batch;
    const bool isSwapped = other < index ? batch > entry.batch : batch < entry.batch && batch != c_None;
    if (isSwapped && m_Entries[other].bounds.Overlaps(entry.bounds)) return false;
  }
  return true;
}

void CanvasBatcher::ChooseBatches() {
  const int usedBefore = std::exchange(m_BatchCount, 0);
  for (int index = 0; index < Count(m_Entries); ++index) {
    Entry& entry = m_Entries[index];
    entry.batch = Refresh(entry) ? BatchFor(entry) : c_None;
    if (entry.batch != c_None) m_Batches[entry.batch].Add(index, entry.bounds);
  }
  // They would keep their textures alive.
  for (int spare = m_BatchCount; spare < usedBefore; ++spare) m_Batches[spare].Reset({});
}

int CanvasBatcher::BatchFor(const Entry& entry) {
  // Goes back from the newest batch. Joining an earlier one means being drawn under those after
  // it, so the search ends at the first that overlaps. The key is tested first, as overlap within
  // its own batch does no harm. With 40 batches it looks at 39 down to 8.
  for (int batch = m_BatchCount - 1; batch >= std::max(0, m_BatchCount - c_MaxLookBack); --batch) {
    if (m_Batches[batch].key() == entry.key) return batch;
    if (m_Batches[batch].Overlaps(entry.bounds)) break;
  }
  if (m_BatchCount == Count(m_Batches)) m_Batches.emplace_back();
  m_Batches[m_BatchCount].Reset(entry.key);
  return m_BatchCount++;
}

void CanvasBatcher::Fill(Batch& batch) {
  static std::vector<Vertex> vertices;
  static std::vector<uint32_t> indices;
  vertices.clear();
  indices.clear();
  for (const int member : batch.entries()) {
    Entry& entry = m_Entries[member];
    const VertexBuffer& placed = entry.graphic->m_Placed;
    entry.firstVertex = Count(vertices);
    entry.vertexCount = placed.vertexCount();
    entry.firstIndex = Count(indices);
    entry.indexCount = placed.indexCount();
    vertices.insert(vertices.end(), placed.vertices().begin(), placed.vertices().end());
    // After 4 vertices of earlier members, a graphic's index 0 becomes 4.
    for (const uint32_t index : placed.indices()) indices.push_back(entry.firstVertex + index);
  }
  batch.mesh().SetVertexData(vertices);
  batch.mesh().SetIndices(indices);
}

// Overwrites the entry's vertices in place, using the ranges from the last Fill. A different
// vertex count or index list would no longer fit those ranges and needs a full Fill.
bool CanvasBatcher::Patch(Batch& batch, const Entry& entry) {
  const VertexBuffer& placed = entry.graphic->m_Placed;
  Mesh& mesh = batch.mesh();
  if (!mesh.isDrawable() || placed.vertexCount() != entry.vertexCount) return false;
  const auto isSame = [&](uint32_t own, uint32_t batched) { return own + entry.firstVertex == batched; };
  if (!std::ranges::equal(placed.indices(), mesh.indices().subspan(entry.firstIndex, entry.indexCount),
                          isSame))
    return false;
  mesh.ReplaceVertexData(entry.firstVertex, placed.vertices());
  return true;
}

void CanvasBatcher::AddDraws(DrawList& list, const SortKey& order, const Matrix4x4& toWorld,
                             bool testsBounds) {
  for (Batch& batch : std::span(m_Batches).first(m_BatchCount))
    batch.AddDraw(list, order, toWorld, testsBounds);
}

}  // namespace waystone
