#pragma once

#include "engine/canvas/batching/batch.h"

namespace waystone {

class Canvas;
class Graphic;
class Transform;

/// Turns the graphics of one sorting canvas into few draw calls. A graphic joins an earlier batch of its
/// kind when it overlaps nothing that is drawn in between, so the picture is that of the tree's order.
///
/// It does only the work that a change calls for: a new walk of the tree, a new choice of batches, or
/// the meshes of the batches that hold a changed graphic, or just that graphic's vertices.
class CanvasBatcher {
 public:
  void InvalidateOrder() { m_OrderIsStale = true; }
  /// The graphic's placed mesh, material or texture changed.
  void NoteChange(const Graphic& graphic);

  void RefreshOrder(const Canvas& canvas);
  // These two need the order refreshed.
  std::span<const Handle<Graphic>> graphics() const { return m_Graphics; }
  void Update();

  void AddDraws(DrawList& list, const SortKey& order, const Matrix4x4& toWorld, bool testsBounds);

 private:
  static constexpr int c_None = -1;

  /// One drawing of a graphic. The graphic of a mask has a second, after its children, that takes it back.
  struct Entry {
    Handle<Graphic> graphic;
    BatchKey key;
    Rect bounds;
    /// None for what had nothing to draw when the batches were chosen.
    int batch = c_None;
    int unmask = c_None;
    bool hasChanged = false;
    /// Its share of the batch's mesh.
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };

  void Walk(const Transform& node, const Canvas& sortingCanvas, int layer, int maskDepth);
  int AddEntry(Graphic& graphic, int layer, StencilUse stencil);
  void NoteChange(int entry);
  /// Takes over the graphic's state. Whether it has something to draw.
  static bool Refresh(Entry& entry);
  /// False when the changes need another choice of batches.
  bool KeepBatches();
  bool IsDrawnInOrder(int entry) const;
  void ChooseBatches();
  int BatchFor(const Entry& entry);
  void Fill(Batch& batch);
  /// Writes the entry's vertices over its old ones. False when its triangles are not those of before.
  static bool Patch(Batch& batch, const Entry& entry);

  bool m_OrderIsStale = true;
  bool m_BatchesAreStale = true;
  std::vector<Handle<Graphic>> m_Graphics;
  std::vector<Entry> m_Entries;
  std::vector<int> m_Changed;
  /// Those past the count wait to be used again.
  std::vector<Batch> m_Batches;
  int m_BatchCount = 0;
};

}  // namespace waystone
