/*
 * Draws each shown glyph from an atlas bitmap asked for at its size in pixels: pens are scaled
 * from canvas units to pixels, rounded there and divided back.
 */
#include "engine/canvas/text/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text/glyph_atlas.h"

namespace waystone {
namespace {

/// Larger glyphs are enlarged from this size.
constexpr float c_MaxPixelSize = 256;
/// Small Latin letters that all began on whole pixels would be spaced unevenly.
constexpr float c_PlacesInPixel = 4;
constexpr float c_MaxFinelyPlacedSize = 32;
constexpr char32_t c_FirstWideCharacter = 0x2E80;

}  // namespace

GlyphAtlas& Text::atlas() const { return GlyphAtlas::bitmaps(); }

void Text::OnPopulateMesh(VertexBuffer& mesh) {
  const float scale = canvas() ? canvas()->scaleFactor() : 1;
  layout().ForEachShown([&](const StyledCharacter& character, const TextLayout::Glyph& glyph, Vector2 pen) {
    const float pixelSize = std::min(character.size * scale, c_MaxPixelSize);
    if (!glyph.font || pixelSize < 1) return;
    const bool isFinelyPlaced = character.code < c_FirstWideCharacter && pixelSize <= c_MaxFinelyPlacedSize;
    const float places = isFinelyPlaced ? c_PlacesInPixel : 1;
    // With four places at scale 1, a pen at 10.3 rounds to 10.25: the quad starts from pixel 10
    // and the bitmap is asked for with the remaining 0.25.
    const float x = Round(pen.x * scale * places) / places;
    const Vector2 pixel(std::floor(x), Round(pen.y * scale));
    const auto [rect, uv] =
        atlas().Bitmap(*glyph.font, glyph.index, pixelSize, Clamp01(x - pixel.x), character.bold);
    if (rect.width == 0) return;
    // Canvas units for each bitmap pixel: 1 / scale, or more once the size is capped, as 300 / 256
    // for a size of 300 at scale 1.
    const float texel = character.size / pixelSize;
    mesh.AddQuad(GlyphQuad(pixel / scale, {rect.min() * texel, rect.size() * texel}, uv, ColorOf(character),
                           character.italic));
  });
}

}  // namespace waystone
