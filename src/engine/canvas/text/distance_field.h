#pragma once

#include "engine/canvas/text/font.h"

namespace waystone {

/// The coverage that a distance field is made from is this many times finer than the field.
inline constexpr int c_FieldOversampling = 2;

/// A field that reaches `spread` of its own pixels beyond the glyph: 128 on the outline, 0 that far
/// outside. FreeType's own renderers take milliseconds for a Chinese character, and a screen may
/// bring hundreds of new ones at once.
GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int spread);

}  // namespace waystone
