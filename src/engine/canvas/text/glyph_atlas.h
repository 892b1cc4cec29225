#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/canvas/text/font.h"
#include "engine/render/textures/texture.h"

namespace waystone {

/// One texture with the glyphs in use, of all fonts, so that texts share draw calls. When it is full it
/// starts afresh, larger if need be, and has every text built again.
class GlyphAtlas {
 public:
  // The distance fields, in texels. The distance-field shader has the same numbers.
  static constexpr int c_FieldFontSize = 48;
  static constexpr int c_FieldSpread = 10;
  /// How far an underlay reaches beside its glyph.
  static constexpr int c_FieldUnit = 3;

  /// Of no size for a glyph that has no picture.
  struct Entry {
    /// In texels, from the pen.
    Rect rect;
    Rect uv;
  };

  static GlyphAtlas& bitmaps();
  static GlyphAtlas& distanceFields();

  Texture2D& texture();
  /// `shift` is the share of a pixel by which the glyph lies to the right.
  Entry Bitmap(Font& font, uint32_t glyph, float pixelSize, float shift, bool bold);
  Entry DistanceField(Font& font, uint32_t glyph);
  /// A point of the texture that is opaque.
  Vector2 SolidPoint();

 private:
  struct Key {
    int font = 0;
    uint32_t glyph = 0;
    /// Size, shift and weight.
    uint32_t variant = 0;
    bool operator==(const Key&) const = default;
  };
  /// Open addressing over one array of a power of two: a look-up is a multiply, a shift and a short
  /// walk in one block of memory. Emptying keeps the memory.
  class Entries {
   public:
    const Entry* Find(const Key& key) const;
    void Add(const Key& key, const Entry& entry);
    void Clear();

   private:
    struct Slot {
      Key key;
      Entry entry;
      bool isUsed = false;
    };
    size_t FirstSlot(const Key& key) const;
    void Grow();

    std::vector<Slot> m_Slots;
    int m_Shift = 64;
    size_t m_Mask = 0;
    size_t m_Used = 0;
  };
  /// A row of pictures of about one height.
  struct Shelf {
    int y, height, usedWidth;
  };

  /// Each picture keeps `margin` clear texels round it.
  GlyphAtlas(int firstSide, int margin) : m_FirstSide(firstSide), m_Margin(margin) {}

  Entry FindOrAdd(const Key& key, const auto& render);
  /// Places the picture and keeps its place under the key.
  Entry Insert(const Key& key, const GlyphBitmap& bitmap);
  /// For a bitmap that the atlas does not hold yet.
  Entry RenderBitmap(const Key& key, Font& font, float pixelSize, float shift);
  Entry Add(const GlyphBitmap& bitmap);
  std::optional<PixelRect> Allot(int width, int height);
  void StartAfresh();

  int m_FirstSide;
  int m_Margin;
  Ref<Texture2D> m_Texture;
  Entries m_Entries;
  std::vector<Shelf> m_Shelves;
  int m_FrameOfFreshStart = -1;
};

}  // namespace waystone
