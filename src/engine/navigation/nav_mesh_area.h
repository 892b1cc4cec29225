#pragma once

#include <string>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Marks the geometry of its object, and of those below it that mark none of their own, as ground of
/// one area for the navigation mesh that the packer bakes. Geometry that nothing marks is left out.
/// It does nothing while the game runs.
class NavMeshArea : public Component {
 public:
  /// A name that NavMesh::GetAreaFromName knows, such as "Water"; "Not Walkable" makes obstacles.
  std::string area = "Walkable";
};

}  // namespace waystone
