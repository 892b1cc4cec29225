#pragma once

#include "engine/render/cameras/draw_list.h"

namespace waystone {

/// What a draw has to do with the stencil masks.
struct StencilUse {
  enum class Role : uint8_t { Masked, ShownMask, HiddenMask, Unmask };

  Role role = Role::Masked;
  /// How many masks lie round it.
  int depth = 0;
  bool operator==(const StencilUse&) const = default;
};

/// What graphics must share to be drawn at once.
struct BatchKey {
  Handle<Material> material;
  Handle<Texture> texture;
  int layer = 0;
  StencilUse stencil;
  bool operator==(const BatchKey&) const = default;
};

/// One draw call of a canvas. It holds all that it draws, so graphics may end before the frame does.
class Batch {
 public:
  /// Empties it for another use, keeping its memory.
  void Reset(const BatchKey& key);
  const BatchKey& key() const { return m_Key; }

  void Add(int entry, Rect bounds);
  /// The batcher's entries, in the order of drawing.
  std::span<const int> entries() const { return m_Entries; }
  /// Whether any of the bounds that were added overlap these.
  bool Overlaps(Rect bounds) const;

  Mesh& mesh();
  void AddDraw(DrawList& list, SortKey order, const Matrix4x4& toWorld, bool testsBounds);

  /// Whether the mesh has to be put together again.
  bool isStale = false;

 private:
  static constexpr size_t c_GroupSize = 16;

  void SetStencilProperties();

  BatchKey m_Key;
  Ref<Material> m_Material;
  MaterialPropertyBlock m_Properties;
  Ref<Mesh> m_Mesh;
  std::vector<int> m_Entries;
  std::vector<Rect> m_Bounds;
  /// Round each run of c_GroupSize bounds. Neighbours in the tree are mostly neighbours on the screen.
  std::vector<Rect> m_GroupBounds;
};

}  // namespace waystone
