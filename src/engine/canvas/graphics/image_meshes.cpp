/*
 * Cuts a patch into quads: a grid of border and centre strips for sliced and tiled images, a bar
 * or a run of quarter turns for filled ones. Positions and texture coordinates are cut at matching
 * fractions, so a partial tile or fill shows part of the picture rather than a squeezed whole. The
 * grid takes one Strips per axis, built again with larger tiles until the quads fit the limit.
 */
#include "engine/canvas/graphics/image_meshes.h"

namespace waystone {
namespace {

constexpr int c_MaxTiles = ImageGraphic::c_MaxTiledVertices / 4;

/// The columns or the rows of a sliced patch: a border, the tiles, a border.
class Strips {
 public:
  struct Strip {
    float from, to, uvFrom, uvTo;
  };

  Strips(const Patch& patch, const Slicing& slicing, int axis) {
    const Vector2 before(slicing.border.x, slicing.border.y), after(slicing.border.z, slicing.border.w);
    const float min = patch.rect.min()[axis], max = patch.rect.max()[axis];
    m_Center = {min + before[axis], max - after[axis], slicing.innerUv.min()[axis],
                slicing.innerUv.max()[axis]};
    m_First = {min, m_Center.from, patch.uv.min()[axis], m_Center.uvFrom};
    m_Last = {m_Center.to, max, m_Center.uvTo, patch.uv.max()[axis]};
    m_TileSize = slicing.tileSize[axis];
    // A centre 80 wide with tiles of 30 takes 3, the last one cut. The lower clamp keeps an empty
    // centre in the count, and the upper one keeps the product of two counts within an int.
    if (m_TileSize > 0) m_Tiles = Clamp(CeilToInt((m_Center.to - m_Center.from) / m_TileSize), 1, c_MaxTiles);
  }

  int count() const { return m_Tiles + 2; }
  bool IsBorder(int index) const { return index == 0 || index > m_Tiles; }

  Strip operator[](int index) const {
    if (IsBorder(index)) return index == 0 ? m_First : m_Last;
    if (!(m_TileSize > 0)) return m_Center;
    const float from = m_Center.from + static_cast<float>(index - 1) * m_TileSize;
    const float to = std::min(m_Center.from + static_cast<float>(index) * m_TileSize, m_Center.to);
    // With a centre from 10 to 90 and tiles of 30, the third runs from 70 to 90 and shows 20 / 30
    // of the inner uv.
    return {from, to, m_Center.uvFrom, Lerp(m_Center.uvFrom, m_Center.uvTo, (to - from) / m_TileSize)};
  }

 private:
  Strip m_First, m_Center, m_Last;
  float m_TileSize;
  int m_Tiles = 1;
};

/// At a point given as fractions of the patch.
Vertex VertexAt(const Patch& patch, Vector2 point) {
  return {Vector3(patch.rect.min() + Scale(patch.rect.size(), point)), patch.color,
          patch.uv.min() + Scale(patch.uv.size(), point)};
}

void AddBar(VertexBuffer& mesh, const Patch& patch, const Fill& fill) {
  const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  Vector2 min = Vector2::zero, max = Vector2::one;
  if (fill.origin == 1) {
    min[axis] = 1 - fill.amount;
  } else {
    max[axis] = fill.amount;
  }
  const Vertex from = VertexAt(patch, min), to = VertexAt(patch, max);
  mesh.AddQuad(from.position.xy(), to.position.xy(), patch.color, from.uv, to.uv);
}

/// A radial fill. Directions count quarter turns anticlockwise from the right.
struct Sweep {
  Vector2 center;
  int quarters;
  int clockwiseStart;
};

Sweep SweepOf(const Fill& fill) {
  static constexpr std::array<Vector2, 4> c_Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  static constexpr std::array<Vector2, 4> c_Sides{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
  // Wraps the origin into the tables: 5 becomes 1 and -1 becomes 3.
  const int origin = fill.origin & 3;
  if (fill.method == FillMethod::Radial90) return {c_Corners[origin], 1, 1 - origin};
  if (fill.method == FillMethod::Radial180) return {c_Sides[origin], 2, 2 - origin};
  return {{0.5f, 0.5f}, 4, origin - 1};
}

/// From the centre of a sweep to the edge of the patch.
Vector2 Spoke(Vector2 center, int direction) {
  const std::array<Vector2, 4> spokes{{{1 - center.x, 0}, {0, 1 - center.y}, {-center.x, 0}, {0, -center.y}}};
  return spokes[direction & 3];
}

void AddSweep(VertexBuffer& mesh, const Patch& patch, const Fill& fill) {
  const Sweep sweep = SweepOf(fill);
  const int turn = fill.clockwise ? -1 : 1;
  // Both ways cover the same quarters, so anticlockwise starts where clockwise would end: at the
  // bottom left corner, clockwise goes from 1 (up) to 0 (right), the other way from 0 to 1.
  const int start = fill.clockwise ? sweep.clockwiseStart : sweep.clockwiseStart - sweep.quarters;
  for (int quarter = 0; quarter < sweep.quarters; ++quarter) {
    // Counted in quarters: an amount of 0.6 over 4 is 2.4, so two are full, the third has a share
    // of 0.4 and the fourth ends the loop.
    const float share = fill.amount * static_cast<float>(sweep.quarters) - static_cast<float>(quarter);
    if (share <= 0) return;
    const Vector2 from = Spoke(sweep.center, start + quarter * turn);
    const Vector2 to = Spoke(sweep.center, start + (quarter + 1) * turn);
    const auto at = [&](float alongFrom, float alongTo) {
      return VertexAt(patch, sweep.center + from * alongFrom + to * alongTo);
    };
    const float slope = std::tan(share * c_Pi / 2);
    // Where the sweep's edge leaves the quarter's rectangle: a share of 0.4 has a slope of about
    // 0.73 and ends at (1, 0.73), one of 0.75 has about 2.41 and ends at (0.41, 1). Full shares
    // are tested first, as past a quarter turn the tangent no longer gives the slope.
    const Vertex end = share >= 1 ? at(0, 1) : slope > 1 ? at(1 / slope, 1) : at(1, slope);
    // Up to half a quarter the last two corners coincide, which leaves one triangle with an area.
    mesh.AddQuad({at(0, 0), at(1, 0), share > 0.5f ? at(1, 1) : end, end});
  }
}

}  // namespace

void AddSlicedPatch(VertexBuffer& mesh, const Patch& patch, Slicing slicing) {
  // Doubling brings the tiles down to one per axis in the end. A stretched patch has 3 * 3 strips
  // and never enters.
  while (Strips(patch, slicing, 0).count() * Strips(patch, slicing, 1).count() > c_MaxTiles) {
    slicing.tileSize *= 2;
  }
  const bool isTiled = slicing.tileSize != Vector2::zero;
  const Strips columns(patch, slicing, 0), rows(patch, slicing, 1);
  for (int column = 0; column < columns.count(); ++column) {
    for (int row = 0; row < rows.count(); ++row) {
      if (!slicing.fillCenter && !columns.IsBorder(column) && !rows.IsBorder(row)) continue;
      const Strips::Strip x = columns[column], y = rows[row];
      if (isTiled && (x.to <= x.from || y.to <= y.from)) continue;
      mesh.AddQuad({x.from, y.from}, {x.to, y.to}, patch.color, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo});
    }
  }
}

void AddFilledPatch(VertexBuffer& mesh, const Patch& patch, const Fill& fill) {
  if (fill.amount <= 0) return;
  const bool isBar = fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical;
  (isBar ? AddBar : AddSweep)(mesh, patch, fill);
}

}  // namespace waystone
