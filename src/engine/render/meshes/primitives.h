#pragma once

#include "engine/render/meshes/mesh.h"

namespace waystone {

class SceneObject;

/// Round the origin and 1 across; capsule and cylinder are 2 high. The plane is 10 by 10 and faces
/// up; the quad faces -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// Shared, and not to be changed.
Mesh& PrimitiveMesh(PrimitiveType type);
/// An object with a mesh renderer that draws the shape with the default material.
SceneObject& CreatePrimitive(PrimitiveType type);

/// The two triangles of a quad whose vertices are its bottom left, top left, top right and bottom right.
inline constexpr std::array<uint32_t, 6> c_QuadIndices{0, 1, 2, 2, 3, 0};

/// For the quad whose vertices begin at `first`.
inline void AppendQuadIndices(std::vector<uint32_t>& indices, uint32_t first) {
  for (const uint32_t corner : c_QuadIndices) indices.push_back(first + corner);
}

}  // namespace waystone
