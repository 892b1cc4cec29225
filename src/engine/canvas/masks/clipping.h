#pragma once

#include "engine/canvas/graphics/vertex_buffer.h"

namespace waystone {

/// Cuts away what lies outside `clip` in x and y, given the mesh's bounds. Returns the bounds of the rest.
Rect ClipMesh(VertexBuffer& mesh, Rect bounds, Rect clip);

}  // namespace waystone
