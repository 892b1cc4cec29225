#pragma once

#include <array>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/objects/scene.h"

namespace waystone {

class NavMeshData;

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// A way over a navigation mesh, as NavMesh::CalculatePath found it: the points where it turns, from
/// the start to the end. Reuse one for every search: it keeps its room, so a search allocates nothing.
class NavMeshPath {
 public:
  NavMeshPathStatus status() const { return m_Status; }
  /// From the start, on the mesh, to the end or, while partial, to the nearest point it can reach.
  const std::vector<Vector3>& corners() const { return m_Corners; }
  /// Invalid, without corners.
  void ClearCorners();

 private:
  friend class NavMesh;

  std::vector<Vector3> m_Corners;
  NavMeshPathStatus m_Status = NavMeshPathStatus::PathInvalid;
};

/// What a query found on the mesh.
struct NavMeshHit {
  Vector3 position;
  /// Of the edge that was met; zero where there is none.
  Vector3 normal;
  float distance = 0;
  /// The area there, as a mask of one bit; 0 with no hit.
  int mask = 0;
  bool hit = false;
};

/// Which areas a search may cross, and what each costs a unit. A cost below 0 leaves the mesh's own.
struct NavMeshQueryFilter {
  int areaMask = -1;
  std::array<float, 16> costs{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  float GetAreaCost(int area) const;
  void SetAreaCost(int area, float cost);
};

/// One navigation mesh among those that are loaded.
struct NavMeshDataInstance {
  int id = 0;
  bool valid() const;
};

/// The navigation meshes that are loaded, and searches over them. A scene's mesh lies in its bundle,
/// where the packer baked it, and comes and goes with the scene. Main thread only.
///
/// A search starts on the mesh that lies nearest to its start; it does not cross from one mesh into
/// another. Searches allocate nothing, and cost in proportion to the polygons they visit. A point that
/// is not finite, or lies farther than 10^12 from the origin on an axis, is on no mesh: a search from
/// or to it finds nothing.
///
///     NavMeshPath path;
///     if (NavMesh::CalculatePath(from, to, NavMesh::c_AllAreas, path) &&
///         path.status() == NavMeshPathStatus::PathComplete)
///       Walk(path.corners());
class NavMesh {
 public:
  static constexpr int c_AllAreas = -1;
  /// Areas are numbered below this, and a mask has the bit 1 << area for each.
  static constexpr int c_AreaCount = 16;
  static constexpr int c_Walkable = 0;
  static constexpr int c_NotWalkable = 1;

  /// "Walkable", "Not Walkable", "Jump", "Water", "WalkableLow" or "Grass"; -1 for another name.
  static int GetAreaFromName(std::string_view name);
  /// What an area costs a unit where the scene says nothing else.
  static float DefaultAreaCost(int area);

  /// Complete or partial, the path has corners and the result is true. The ends must lie within a
  /// unit of the mesh across, and two up or down: otherwise the path is invalid and the result false.
  static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
  static bool CalculatePath(Vector3 source, Vector3 target, const NavMeshQueryFilter& filter,
                            NavMeshPath& path);
  /// The nearest point of the mesh no farther than `maxDistance`.
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
  /// The nearest point of the mesh's border, from a point on the mesh.
  static bool FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask);
  /// Walks the mesh from `source` towards `target`, seen from above. True, with the place, when a border
  /// stops it; false with `target` when nothing does. A start off the mesh is stopped where it is.
  static bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);

  /// The same searches in the form scripts take them: the result, then the hit.
  static std::tuple<bool, NavMeshHit> SamplePosition(Vector3 source, float maxDistance, int areaMask);
  static std::tuple<bool, NavMeshHit> FindClosestEdge(Vector3 source, int areaMask);
  static std::tuple<bool, NavMeshHit> Raycast(Vector3 source, Vector3 target, int areaMask);

  /// Loads a mesh until it is removed, or, with an owner, until that scene ends too.
  static NavMeshDataInstance AddNavMeshData(NavMeshData& data, Handle<Scene> owner = nullptr);
  /// An instance that is gone already is no error.
  static void RemoveNavMeshData(NavMeshDataInstance instance);
  static int loadedCount();
};

}  // namespace waystone
