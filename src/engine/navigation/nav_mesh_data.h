#pragma once

#include <array>
#include <string>

#include "engine/navigation/nav_mesh.h"
#include "engine/objects/asset.h"

namespace waystone {

/// A baked navigation mesh, as a ".navmesh" file holds it: the polygons with their areas, and what each
/// area costs a unit. NavMesh::AddNavMeshData puts it to use; the scene loader does so for a scene's own.
///
/// The file is "WAYNAVM", a version byte, the sixteen costs as little-endian floats, and the mesh.
class NavMeshData final : public Asset {
 public:
  /// Throws for bytes that are not a whole, sound mesh.
  static Ref<NavMeshData> Decode(std::string_view bytes);
  static std::string Encode(const std::array<float, NavMesh::c_AreaCount>& costs, std::string_view mesh);

  const std::array<float, NavMesh::c_AreaCount>& areaCosts() const { return m_Costs; }
  /// The polygons in the form the search library reads.
  const std::string& mesh() const { return m_Mesh; }
  /// Round the geometry it was baked from.
  Bounds bounds() const { return m_Bounds; }
  int polygonCount() const { return m_PolygonCount; }

 private:
  std::array<float, NavMesh::c_AreaCount> m_Costs{};
  std::string m_Mesh;
  Bounds m_Bounds;
  int m_PolygonCount = 0;
};

}  // namespace waystone
