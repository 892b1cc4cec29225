#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/nav_mesh_data.h"

namespace waystone {

/// How a scene's mesh is baked: the walker it is for, and the grain of the grid that the geometry is
/// laid on. A scene file gives them as its member "navigation".
struct NavMeshBuildSettings {
  /// It keeps this far from walls.
  float agentRadius = 0.4f;
  /// It does not pass below anything lower.
  float agentHeight = 2;
  /// In degrees: it walks up nothing steeper.
  float agentSlope = 45;
  /// It steps up and down ledges this high.
  float agentClimb = 0.4f;
  /// Across and up, in units. Finer is closer to the geometry, and slower to bake.
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  /// What an area costs a unit, by its name; the others cost NavMesh::DefaultAreaCost.
  std::map<std::string, float> areaCosts;

  /// A scene's own, which its file fills.
  static NavMeshBuildSettings& Of(Scene& scene);
};

/// Triangles in the world, all of one area.
struct NavMeshBuildSource {
  std::vector<Vector3> vertices;
  /// Three for each triangle, whose corners run clockwise seen from its top.
  std::vector<int> indices;
  int area = NavMesh::c_Walkable;
};

/// Bakes navigation meshes. Slow: the packer does it, and tests.
class NavMeshBuilder {
 public:
  /// Ground that is steeper than the slope, or too low to stand under, has no polygons; "Not Walkable"
  /// geometry only stands in the way. Throws when the settings are unsound or nothing can be walked on.
  static Ref<NavMeshData> Build(std::span<const NavMeshBuildSource> sources,
                                const NavMeshBuildSettings& settings);

  /// The geometry of a scene that NavMeshArea marks: meshes drawn and colliders, of objects that are active
  /// and components that are enabled. The scene need not be open.
  static std::vector<NavMeshBuildSource> CollectSources(const Scene& scene);

  /// The ".navmesh" file of a scene, or nothing when it marks no geometry.
  static std::optional<std::string> BakeScene(Scene& scene);
};

}  // namespace waystone
