#pragma once

#include "ui/controls/images/ximage.h"

namespace waystone {

/// An image whose size is a whole number of tiles, for patterned frames and counters. Its tiled mesh can
/// pull the tiles together by an offset for each column and row.
class XTiledImage final : public XImage {
 public:
  /// Does not rebuild the mesh.
  Vector2 AdjustOffset() const { return m_adjustOffset; }
  void set_AdjustOffset(Vector2 offset) { m_adjustOffset = offset; }
  /// Takes the sprite's size the first time it is read while (0, 0), and keeps it.
  Vector2 OverrideSpriteSize();
  void set_OverrideSpriteSize(Vector2 size);
  /// Tiles up; the height is a multiple of it.
  float Column() const { return m_column; }
  void set_Column(float column);
  /// Tiles across; the width is a multiple of it.
  float Row() const { return m_row; }
  void set_Row(float row);
  /// Sizes the rectangle to the tiles.
  void CalculateRect();

  Vector2 m_adjustOffset;
  Vector2 m_overrideSpriteSize;
  float m_column = 1;
  float m_row = 1;

 protected:
  void OnWake() override;
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  struct Tiling;
  Vector2 TileSize() const;
  void AddTiles(VertexBuffer& mesh);
  void AddCentre(VertexBuffer& mesh, const Tiling& tiling) const;
  void AddBorders(VertexBuffer& mesh, const Tiling& tiling) const;
  void CapTileCount(Tiling& tiling, bool hasBorder) const;
  void LogTooManyTiles() const;
};

}  // namespace waystone
