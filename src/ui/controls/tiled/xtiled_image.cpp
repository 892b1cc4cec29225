/*
 * Fills an image with tiles of its sprite and sizes its rectangle by the tile counts. OnWake and
 * the setters for counts and tile size lead to CalculateRect. At a mesh build the base class runs
 * first, then AddTiles works out a Tiling and either stretches one quad with repeating coordinates
 * or passes the Tiling on to be drawn tile by tile. In that case CapTileCount has to run before
 * AddCentre and AddBorders, since it sets the counts that they loop over.
 */
#include "ui/controls/tiled/xtiled_image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace waystone {

namespace {

constexpr Vector2 c_NoSpriteTile{100, 100};

// A size of zero on both axes stands for an override that is not set.
bool IsZero(Vector2 v) { return v.x == 0 && v.y == 0; }

/// A count of whole tiles, at least 1 and at most what 64 bits hold.
int64_t TileCount(double span, double tile) {
  // A span of 250 with tiles of 100 gives 3, the last one cut when drawn. The negated test below
  // also turns a NaN into 1, and the upper bound keeps the cast within range.
  const double count = std::ceil(span / tile);
  if (!(count >= 1)) return 1;
  return count >= 9e18 ? int64_t{9'000'000'000'000'000'000} : static_cast<int64_t>(count);
}

int64_t Floored(double value) { return value >= 1 ? static_cast<int64_t>(std::floor(value)) : 1; }

/// The most tiles on one axis that still fit the vertex limit beside `other` tiles on the other.
int64_t FittingBeside(int64_t other, bool hasBorder) {
  // Four vertices make a quad, and borders add two rows and two columns. Beside 8 tiles with a
  // border, n + 2 may be at most c_Quads / 10, hence the division first and the 2 taken off after
  // it.
  constexpr double c_Quads = ImageGraphic::c_MaxTiledVertices / 4.0;
  return hasBorder ? Floored(c_Quads / static_cast<double>(other + 2) - 2)
                   : Floored(c_Quads / static_cast<double>(other));
}

}  // namespace

// The measures of one mesh build. The limits xMin to yMax enclose the centre and count from the
// corner of r, not from the pivot; border is still in the sprite's units, before the division by
// pixels per unit. The counts stay 0 until CapTileCount sets them.
struct XTiledImage::Tiling {
  Vector4 outer, inner, border;
  Rect r;
  float xMin, xMax, yMin, yMax;
  float tw, th;
  int64_t nW = 0, nH = 0;
};

void XTiledImage::OnWake() {
  XImage::OnWake();
  set_imageType(ImageType::Tiled);
  CalculateRect();
}

// Reading has an effect: the first call with a sprite stores that sprite's size, which then stays
// the tile size for later sprites until another is set. TileSize gives the same answer without
// storing it.
Vector2 XTiledImage::OverrideSpriteSize() {
  if (IsZero(m_overrideSpriteSize) && overrideSprite())
    m_overrideSpriteSize = overrideSprite()->rect().size();
  return m_overrideSpriteSize;
}

void XTiledImage::set_OverrideSpriteSize(Vector2 size) {
  m_overrideSpriteSize = size;
  CalculateRect();
}

void XTiledImage::set_Column(float column) {
  m_column = column;
  CalculateRect();
}

void XTiledImage::set_Row(float row) {
  m_row = row;
  CalculateRect();
}

Vector2 XTiledImage::TileSize() const {
  if (!IsZero(m_overrideSpriteSize)) return m_overrideSpriteSize;
  return overrideSprite() ? overrideSprite()->rect().size() : c_NoSpriteTile;
}

void XTiledImage::CalculateRect() {
  const Vector2 tile = TileSize();
  // m_row scales the width and m_column the height: a tile of 100 by 50 with m_row 3 and m_column
  // 2 gives 300 by 100. Fractions are allowed and end in a cut tile.
  rectTransform().set_sizeDelta({tile.x * m_row, tile.y * m_column});
}

// Outside the tiled type, or while not visible, the base class's mesh stands; otherwise AddTiles
// clears it and builds its own.
void XTiledImage::OnPopulateMesh(VertexBuffer& mesh) {
  XImage::OnPopulateMesh(mesh);
  if (visible() && imageType() == ImageType::Tiled) AddTiles(mesh);
}

void XTiledImage::AddTiles(VertexBuffer& mesh) {
  const Sprite* shown = overrideSprite().Get();
  Tiling t;
  Vector2 size = c_NoSpriteTile;
  if (shown) {
    t.outer = shown->outerUV();
    t.inner = shown->innerUV();
    t.border = shown->border();
    size = OverrideSpriteSize();
  }
  const float ppu = pixelsPerUnit();
  t.r = GetPixelAdjustedRect();
  // Only the part between the borders repeats. A sprite 64 wide with borders of 8 on both sides
  // and 1 pixel per unit has a centre tile of 48.
  t.tw = (size.x - t.border.x - t.border.z) / ppu;
  t.th = (size.y - t.border.y - t.border.w) / ppu;
  const Vector4 b = GetAdjustedBorders(t.border / ppu, t.r);
  t.xMin = b.x;
  t.xMax = t.r.width - b.z;
  t.yMin = b.y;
  t.yMax = t.r.height - b.w;
  // Borders that use up the whole sprite leave no centre to repeat, so one tile spans the space
  // between them. This also keeps a zero tile out of the divisions below.
  if (t.tw <= 0) t.tw = t.xMax - t.xMin;
  if (t.th <= 0) t.th = t.yMax - t.yMin;
  mesh.Clear();

  const bool hasBorder = shown && t.border != Vector4{};
  const Texture* texture = shown ? shown->texture().Get() : nullptr;
  const bool packed = texture && shown->rect() != ::waystone::Rect(0, 0, texture->width(), texture->height());
  // One quad serves only where the texture itself can repeat. Borders must stay out of the
  // repetition, a sprite that is part of a larger texture would bring in its neighbours, and other
  // wrap modes do not tile.
  const bool quads = shown && (hasBorder || packed || texture->wrapMode != TextureWrapMode::Repeat);
  if (!quads) {
    if (!fillCenter()) return;
    // A width of 250 with tiles of 100 gives 2.5 repeats, so a coordinate of 1 becomes 2.5 and the
    // texture wraps round.
    const Vector2 repeats{(t.xMax - t.xMin) / t.tw, (t.yMax - t.yMin) / t.th};
    const Vector2 origin = t.r.min();
    mesh.AddQuad(origin + Vector2(t.xMin, t.yMin), origin + Vector2(t.xMax, t.yMax), color(),
                 Scale(Vector2(t.inner.x, t.inner.y), repeats),
                 Scale(Vector2(t.inner.z, t.inner.w), repeats));
    return;
  }
  CapTileCount(t, hasBorder);
  if (fillCenter()) AddCentre(mesh, t);
  if (hasBorder) AddBorders(mesh, t);
}

void XTiledImage::CapTileCount(Tiling& t, bool hasBorder) const {
  if (!fillCenter() && !hasBorder) return;
  t.nW = TileCount(t.xMax - t.xMin, t.tw);
  t.nH = TileCount(t.yMax - t.yMin, t.th);
  const double w = static_cast<double>(t.nW), h = static_cast<double>(t.nH);
  if (fillCenter()) {
    // Four vertices for each quad, with the border as two more rows and columns: 10 by 5 tiles
    // make 12 * 7 * 4 = 336.
    const double estimate = hasBorder ? (w + 2) * (h + 2) * 4 : w * h * 4;
    if (estimate <= c_MaxTiledVertices) return;
    LogTooManyTiles();
    const double q = hasBorder ? (w + 2) / (h + 2) : w / h;
    const double side = std::sqrt(16250 / q);
    t.nW = Floored(hasBorder ? side - 2 : side);
    t.nH = Floored(hasBorder ? side * q - 2 : side * q);
    // A count raised to one tile would let the other outgrow the limit on a long, thin image.
    t.nW = std::min(t.nW, FittingBeside(t.nH, hasBorder));
    // Measured against the nW just settled. It still cuts when nW was raised to 1 because nH alone
    // took up the limit.
    t.nH = std::min(t.nH, FittingBeside(t.nW, hasBorder));
  } else {
    // Without a centre there are two quads for each column, two for each row and four corners: 10
    // by 5 tiles make 34 quads, or 136 vertices.
    if ((w + h + 2) * 2 * 4 <= c_MaxTiledVertices) return;
    LogTooManyTiles();
    const double q = w / h;
    const double m = 16246 / (2 * (1 + q));
    t.nW = Floored(m);
    t.nH = Floored(m * q);
  }
  // Only capped counts get here. The tiles grow until that many fill the space exactly.
  t.tw = (t.xMax - t.xMin) / static_cast<float>(t.nW);
  t.th = (t.yMax - t.yMin) / static_cast<float>(t.nH);
}

void XTiledImage::LogTooManyTiles() const {
  Log::Error(Format(
      "Too many sprite tiles on Image \"{0}\". The tile size will be increased. To remove the limit on the "
      "number of tiles, convert the Sprite to an Advanced texture, remove the borders, clear the Packing tag "
      "and set the Wrap mode to Repeat.",
      sceneObject().name()));
}

void XTiledImage::AddCentre(VertexBuffer& mesh, const Tiling& t) const {
  const Vector2 origin = t.r.min();
  const Color32 tint = color();
  for (int64_t j = 0; j < t.nH; ++j) {
    float y1 = t.yMin + static_cast<float>(j) * t.th, y2 = t.yMin + static_cast<float>(j + 1) * t.th;
    float top = t.inner.w;
    if (y2 > t.yMax) {
      // A tile that sticks out is cut together with its texture, not squeezed. With tiles of 100
      // and yMax at 250, the third row ends at 250 instead of 300 and shows the lower half of the
      // sprite's centre.
      top = t.inner.y + (t.inner.w - t.inner.y) * (t.yMax - y1) / (y2 - y1);
      y2 = t.yMax;
    }
    // A positive offset draws the tiles together towards the top left. With three rows and an
    // offset of 2 the rows rise by 4, 2 and 0 from the bottom up, and the columns move left by 0,
    // 2 and 4.
    const float raise = m_adjustOffset.y * static_cast<float>(t.nH - 1 - j);
    for (int64_t i = 0; i < t.nW; ++i) {
      float x1 = t.xMin + static_cast<float>(i) * t.tw, x2 = t.xMin + static_cast<float>(i + 1) * t.tw;
      float right = t.inner.z;
      if (x2 > t.xMax) {
        right = t.inner.x + (t.inner.z - t.inner.x) * (t.xMax - x1) / (x2 - x1);
        x2 = t.xMax;
      }
      const float pull = m_adjustOffset.x * static_cast<float>(i);
      mesh.AddQuad(origin + Vector2(x1 - pull, y1 + raise), origin + Vector2(x2 - pull, y2 + raise), tint,
                   {t.inner.x, t.inner.y}, {right, top});
    }
  }
}

// Frames the centre: left and right edges repeat once for each row, bottom and top edges once for
// each column, and the corners are drawn once. The edges are cut like the centre's tiles so that
// the two meet, but m_adjustOffset does not move them.
void XTiledImage::AddBorders(VertexBuffer& mesh, const Tiling& t) const {
  const Vector2 o = t.r.min();
  const Color32 tint = color();
  const auto quad = [&](float x1, float y1, float x2, float y2, float u1, float v1, float u2, float v2) {
    mesh.AddQuad(o + Vector2(x1, y1), o + Vector2(x2, y2), tint, {u1, v1}, {u2, v2});
  };
  const Vector4 &ou = t.outer, &in = t.inner;
  for (int64_t j = 0; j < t.nH; ++j) {
    float y1 = t.yMin + static_cast<float>(j) * t.th, y2 = t.yMin + static_cast<float>(j + 1) * t.th;
    float top = in.w;
    if (y2 > t.yMax) {
      top = in.y + (in.w - in.y) * (t.yMax - y1) / (y2 - y1);
      y2 = t.yMax;
    }
    quad(0, y1, t.xMin, y2, ou.x, in.y, in.x, top);
    quad(t.xMax, y1, t.r.width, y2, in.z, in.y, ou.z, top);
  }
  for (int64_t i = 0; i < t.nW; ++i) {
    float x1 = t.xMin + static_cast<float>(i) * t.tw, x2 = t.xMin + static_cast<float>(i + 1) * t.tw;
    float right = in.z;
    if (x2 > t.xMax) {
      right = in.x + (in.z - in.x) * (t.xMax - x1) / (x2 - x1);
      x2 = t.xMax;
    }
    quad(x1, 0, x2, t.yMin, in.x, ou.y, right, in.y);
    quad(x1, t.yMax, x2, t.r.height, in.x, in.w, right, ou.w);
  }
  quad(0, 0, t.xMin, t.yMin, ou.x, ou.y, in.x, in.y);
  quad(t.xMax, 0, t.r.width, t.yMin, in.z, ou.y, ou.z, in.y);
  quad(0, t.yMax, t.xMin, t.r.height, ou.x, in.w, in.x, ou.w);
  quad(t.xMax, t.yMax, t.r.width, t.r.height, in.z, in.w, ou.z, ou.w);
}

}  // namespace waystone
