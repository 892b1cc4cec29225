/*
 * Turns a glyph's coverage into a field of distances to its outline. MakeDistanceField lays the
 * finer coverage on a grid padded by the spread, and seeds two grids from it, one for the ink and
 * one for the paper. Each grid then spreads its seeds to all its cells, which must be done before
 * DepthAt reads them. DepthAt subtracts one distance from the other and averages over the fine
 * pixels of a field pixel, and the result is scaled to a byte.
 */
#include "engine/canvas/text/distance_field.h"

#include "engine/base/math.h"

namespace waystone {
namespace {

constexpr float c_Far = 1e6f;
constexpr float c_OnOutline = 128;

/// For each cell, the squared distance to the nearest of some seeds, by Felzenszwalb and Huttenlocher's
/// lower envelope of parabolas.
class DistanceGrid {
 public:
  DistanceGrid(int width, int height, float initial)
      : m_Width(width),
        m_Height(height),
        m_Cells(static_cast<size_t>(width) * height, initial),
        m_Envelope(std::max(width, height)) {}

  /// A cell that is no seed holds c_Far.
  float& at(int x, int y) { return m_Cells[y * m_Width + x]; }

  // The squared distance splits into a vertical and a horizontal part, so a pass over the columns
  // followed by one over the rows gives the exact result in two dimensions.
  void Spread() {
    for (int x = 0; x < m_Width; ++x) SpreadAlong(&at(x, 0), m_Height, m_Width);
    for (int y = 0; y < m_Height; ++y) SpreadAlong(&at(0, y), m_Width, 1);
  }

 private:
  struct Parabola {
    float place, height;
    /// From here on it is the lowest.
    float from;
  };

  // Works in place: the first loop copies the heights it needs into the envelope before the second
  // overwrites the cells.
  void SpreadAlong(float* cells, int count, ptrdiff_t stride) {
    Parabola* const first = m_Envelope.data();
    Parabola* end = first;
    for (int i = 0; i < count; ++i) {
      Parabola next{static_cast<float>(i), cells[i * stride], -c_Infinity};
      // A cell without a seed adds no parabola. If the whole line has none, the envelope stays
      // empty and the cells keep c_Far.
      if (next.height >= c_Far) continue;
      for (; end != first; --end) {
        const Parabola& last = end[-1];
        // The place where the two parabolas cross. With height 0 at places 2 and 6 it is (0 / 4 +
        // 6 + 2) / 2 = 4. If that is not beyond where the last one begins, the last is nowhere
        // lowest and is dropped. The first begins at minus infinity, so it always stays.
        next.from = ((next.height - last.height) / (next.place - last.place) + next.place + last.place) / 2;
        if (next.from > last.from) break;
      }
      *end++ = next;
    }
    const Parabola* lowest = first;
    for (int i = 0; i < count && end != first; ++i) {
      const auto place = static_cast<float>(i);
      while (lowest + 1 != end && lowest[1].from < place) ++lowest;
      cells[i * stride] = lowest->height + (place - lowest->place) * (place - lowest->place);
    }
  }

  int m_Width, m_Height;
  std::vector<float> m_Cells;
  std::vector<Parabola> m_Envelope;
};

/// The distances to the ink and to the paper round it.
struct Distances {
  DistanceGrid toInk, toPaper;

  /// The outline runs through a pixel that is half covered.
  void Seed(int x, int y, uint8_t coverage) {
    // The grids start out as bare paper, c_Far from ink and 0 from paper, so an uncovered pixel is
    // already right.
    if (coverage == 0) return;
    const float depth = static_cast<float>(coverage) / UINT8_MAX - 0.5f;
    // A partly covered pixel is a seed at a small distance: coverage 64 gives a depth of about
    // -0.25, so its squared distance to the ink is about 0.06 and to the paper 0.
    toInk.at(x, y) = depth < 0 ? depth * depth : 0;
    toPaper.at(x, y) = coverage == UINT8_MAX ? c_Far : depth > 0 ? depth * depth : 0;
  }

  /// How deep in the ink a pixel of the field lies, in those pixels.
  float DepthAt(int column, int row) {
    float sum = 0;
    for (int y = row * c_FieldOversampling; y < (row + 1) * c_FieldOversampling; ++y) {
      for (int x = column * c_FieldOversampling; x < (column + 1) * c_FieldOversampling; ++x) {
        sum += std::sqrt(toPaper.at(x, y)) - std::sqrt(toInk.at(x, y));
      }
    }
    // Two factors take the mean over the square of fine pixels, the third turns fine pixels into
    // field pixels. Four fine pixels, each 4 deep, sum to 16, and 16 / 8 = 2.
    return sum / (c_FieldOversampling * c_FieldOversampling * c_FieldOversampling);
  }
};

// Rounds down for negative pixels too, where integer division would round towards zero: -3 goes to
// -2, not -1.
int ToFieldPixel(int finePixel) { return FloorToInt(static_cast<float>(finePixel) / c_FieldOversampling); }

}  // namespace

GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int spread) {
  if (coverage.pixels.empty()) return {};
  GlyphBitmap field{.left = ToFieldPixel(coverage.left) - spread,
                    .bottom = ToFieldPixel(coverage.bottom) - spread};
  // Counts from the first to the last field pixel touched, plus the spread on both sides. With
  // left -3, width 8 and spread 4, field.left is -6, the last touched pixel is 2, and the width is
  // 2 + 1 + 4 + 6 = 13.
  field.width = ToFieldPixel(coverage.left + coverage.width - 1) + 1 + spread - field.left;
  field.height = ToFieldPixel(coverage.bottom + coverage.height - 1) + 1 + spread - field.bottom;

  const int width = field.width * c_FieldOversampling, height = field.height * c_FieldOversampling;
  const int left = coverage.left - field.left * c_FieldOversampling;
  const int bottom = coverage.bottom - field.bottom * c_FieldOversampling;
  Distances distances{{width, height, c_Far}, {width, height, 0}};
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x)
      distances.Seed(left + x, bottom + y, coverage.pixels[y * coverage.width + x]);
  }
  distances.toInk.Spread();
  distances.toPaper.Spread();

  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      // With a spread of 4, a pixel 2 deep in the ink becomes 192 and one 2 outside it 64.
      const float value = c_OnOutline * (1 + distances.DepthAt(x, y) / static_cast<float>(spread));
      field.pixels.push_back(Truncate<uint8_t>(value + 0.5f));
    }
  }
  return field;
}

}  // namespace waystone
