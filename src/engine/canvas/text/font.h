#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/text.h"
#include "engine/objects/asset.h"

namespace waystone {

/// The picture of one glyph: a byte a pixel, in rows from the bottom.
struct GlyphBitmap {
  int width = 0, height = 0;
  /// From the pen to the lower left corner.
  int left = 0, bottom = 0;
  Bytes pixels;
};

/// A typeface from a ".ttf", ".otf" or ".ttc" file, or from the system. Its measures are fractions of
/// the font size, and the same at every size. Main thread only.
class Font final : public Asset {
 public:
  struct Glyph {
    /// 0 for a character that the font lacks; that glyph is its box.
    uint32_t index = 0;
    float advance = 0;
  };

  /// Throws unless the bytes are a scalable font.
  explicit Font(std::string file, int faceIndex = 0);
  ~Font() override;

  /// The system's closest match to a family name. Throws when it has no font at all.
  static Ref<Font> FromSystem(const std::string& family);
  /// The client's own font, "WenQuanYi Micro Hei", which has Chinese and Latin, whatever else the
  /// machine prefers; the system's Chinese sans-serif, with a warning, where it is missing. It also
  /// draws what other fonts lack.
  static Font& defaultFont();

  float ascent() const { return m_Ascent; }
  /// Positive.
  float descent() const { return m_Descent; }
  /// The first call for a character asks the face; later ones read a table.
  Glyph GlyphOf(char32_t character);
  bool HasCharacter(char32_t character) { return GlyphOf(character).index != 0; }
  /// Whether the face has a kerning table; without one every kerning is 0.
  bool hasKerning() const { return m_HasKerning; }
  float Kerning(uint32_t leftGlyph, uint32_t rightGlyph);

  /// Coverage, fitted to the pixel rows and shifted right by a fraction of a pixel. Strokes are wider by
  /// `boldWidth` pixels.
  GlyphBitmap Render(uint32_t glyph, float pixelSize, float shift, float boldWidth);
  /// Distances: 128 on the outline, and 0 at `spread` pixels outside it.
  GlyphBitmap RenderDistances(uint32_t glyph, int pixelSize, int spread);

 private:
  struct Face;
  struct Known {
    Glyph glyph;
    bool isKnown = false;
  };
  static constexpr int c_PageBits = 8;
  /// Characters below this are kept in pages, found by two indexes; the rare others in a map.
  static constexpr char32_t c_PagedCharacters = 0x30000;
  using Page = std::array<Known, size_t{1} << c_PageBits>;

  Glyph LookUp(char32_t character);

  std::unique_ptr<Face> m_Face;
  float m_Ascent = 0;
  float m_Descent = 0;
  bool m_HasKerning = false;
  std::vector<std::unique_ptr<Page>> m_Pages;
  std::unordered_map<char32_t, Glyph> m_Unpaged;
};

inline Font::Glyph Font::GlyphOf(char32_t character) {
  const size_t page = character >> c_PageBits;
  if (page < m_Pages.size() && m_Pages[page]) {
    const Known& known = (*m_Pages[page])[character & ((1u << c_PageBits) - 1)];
    if (known.isKnown) return known.glyph;
  }
  return LookUp(character);
}

}  // namespace waystone
