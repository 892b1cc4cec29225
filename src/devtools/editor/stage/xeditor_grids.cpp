/*
 * Draws the editor stage's two line lattices anew in each late update, in the space of the
 * component's own object and on its layer. Both drawing loops count `size` steps, so a size of 0
 * or less gives no lattice lines. The assist grid takes the strength of each line from
 * MiddleAlpha.
 */
#include "devtools/editor/stage/xeditor_grids.h"

#include "engine/objects/scene_object.h"
#include "engine/render/debug/debug_lines.h"

namespace waystone {
namespace {

Vector3 Ground(int x, int z) { return {static_cast<float>(x), 0, static_cast<float>(z)}; }

}  // namespace

void XEditorGroundGrid::OnLateUpdate() {
  Transform& space = transform();
  const int layer = sceneObject().layer();
  const int h = size / 2;
  for (int i = 0; i < size; ++i) {
    DebugLines::DrawLine(Ground(-h, i - h), Ground(h, i - h), color, 0, &space, layer);
    DebugLines::DrawLine(Ground(i - h, -h), Ground(i - h, h), color, 0, &space, layer);
  }
  // Drawn after the lattice, whose line i == h already runs along the same axis.
  DebugLines::DrawLine(Ground(-h, 0), Ground(h, 0), Color::red, 0, &space, layer);
  DebugLines::DrawLine(Ground(0, -h), Ground(0, h), Color::blue, 0, &space, layer);
}

float XEditorGridAssistLine::MiddleAlpha(int i, int size) {
  if (size <= 0) return 0;
  const int64_t h = size / 2;
  return static_cast<float>(static_cast<double>(i <= h ? i : int64_t{size} - i) / size);
}

void XEditorGridAssistLine::OnLateUpdate() {
  Transform& space = transform();
  const int layer = sceneObject().layer();
  const int h = size / 2;
  const Color clear(color.r, color.g, color.b, 0);
  // A gradient has just two end colours, so a line that peaks in the middle takes two.
  const auto halves = [&](Vector3 start, Vector3 middle, Vector3 end, float t) {
    const Color strong(color.r, color.g, color.b, t);
    DebugLines::DrawGradientLine(start, middle, clear, strong, 0, &space, layer);
    DebugLines::DrawGradientLine(middle, end, strong, clear, 0, &space, layer);
  };
  for (int i = 0; i < size; ++i) halves(Ground(0, i), Ground(h, i), Ground(size, i), MiddleAlpha(i, size));
  for (int i = 0; i < size; ++i) halves(Ground(i, 0), Ground(i, h), Ground(i, size), MiddleAlpha(i, size));
}

}  // namespace waystone
