#pragma once

#include "engine/canvas/graphics/image_graphic.h"

// The meshes of images, as plain geometry.
namespace waystone {

/// A rectangle of the canvas and the rectangle of a texture that it shows.
struct Patch {
  Rect rect;
  Rect uv;
  Color32 color;
};

/// How a patch is cut into corners, edges and a centre.
struct Slicing {
  /// Left, bottom, right, top; in units of the canvas.
  Vector4 border;
  Rect innerUv;
  bool fillCenter = true;
  /// Edges and centre repeat at this size. They stretch along an axis on which it is 0.
  Vector2 tileSize;
};

struct Fill {
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
};

void AddSlicedPatch(VertexBuffer& mesh, const Patch& patch, Slicing slicing);
void AddFilledPatch(VertexBuffer& mesh, const Patch& patch, const Fill& fill);

}  // namespace waystone
