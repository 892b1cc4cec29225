/*
 * Describes the navigation types to the reflection registry, under the names that begin with
 * "Engine.". Queries are bound in the overloads that return a tuple, and the settings of a scene
 * are added to Scene as one property. The members named here must keep their signatures in step
 * with the navigation headers, since Taking picks overloads by their exact parameters.
 */
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Navigation) {
  registry.Enum<NavMeshPathStatus>("Engine.NavMeshPathStatus")
      .Value("PathComplete", NavMeshPathStatus::PathComplete)
      .Value("PathPartial", NavMeshPathStatus::PathPartial)
      .Value("PathInvalid", NavMeshPathStatus::PathInvalid);

  registry.Class<NavMeshPath>("Engine.NavMeshPath")
      .Constructor<>()
      .Property("status", &NavMeshPath::status)
      .Property("corners", &NavMeshPath::corners)
      .Method("ClearCorners", &NavMeshPath::ClearCorners);

  registry.Value<NavMeshHit>("Engine.NavMeshHit")
      .Field("position", &NavMeshHit::position)
      .Field("normal", &NavMeshHit::normal)
      .Field("distance", &NavMeshHit::distance)
      .Field("mask", &NavMeshHit::mask)
      .Field("hit", &NavMeshHit::hit);

  registry.Value<NavMeshQueryFilter>("Engine.NavMeshQueryFilter")
      .Constructor<>()
      .Field("areaMask", &NavMeshQueryFilter::areaMask)
      .Method("GetAreaCost", &NavMeshQueryFilter::GetAreaCost)
      .Method("SetAreaCost", &NavMeshQueryFilter::SetAreaCost);

  // NavMesh finds an instance by its id alone, so a changed id would stand for another mesh or for
  // none.
  registry.Value<NavMeshDataInstance>("Engine.NavMeshDataInstance")
      .Field("id", &NavMeshDataInstance::id, ReadOnly)
      .Property("valid", &NavMeshDataInstance::valid);

  registry.Class<NavMeshData, Asset>("Engine.NavMeshData")
      .Property("bounds", &NavMeshData::bounds)
      .Property("polygonCount", &NavMeshData::polygonCount);

  // SamplePosition, FindClosestEdge and Raycast also have forms that fill a NavMeshHit&. Leaving
  // that parameter out of the list selects the form that returns the result and the hit together.
  registry.Class<NavMesh>("Engine.NavMesh")
      .StaticProperty("AllAreas", [] { return NavMesh::c_AllAreas; })
      .Static("GetAreaFromName", &NavMesh::GetAreaFromName)
      .Static("CalculatePath", Taking<Vector3, Vector3, int, NavMeshPath&>(&NavMesh::CalculatePath))
      .Static("CalculatePath",
              Taking<Vector3, Vector3, const NavMeshQueryFilter&, NavMeshPath&>(&NavMesh::CalculatePath))
      .Static("SamplePosition", Taking<Vector3, float, int>(&NavMesh::SamplePosition))
      .Static("FindClosestEdge", Taking<Vector3, int>(&NavMesh::FindClosestEdge))
      .Static("Raycast", Taking<Vector3, Vector3, int>(&NavMesh::Raycast))
      .Static("AddNavMeshData", &NavMesh::AddNavMeshData, Defaults(Handle<Scene>()))
      .Static("RemoveNavMeshData", &NavMesh::RemoveNavMeshData)
      .StaticProperty("loadedCount", &NavMesh::loadedCount);

  // The area is kept as a name; the bake turns it into a number.
  registry.Class<NavMeshArea, Component>("Engine.NavMeshArea").Field("area", &NavMeshArea::area, Stored);

  registry.Class<NavMeshBuildSettings>("Engine.NavMeshBuildSettings")
      .Field("agentRadius", &NavMeshBuildSettings::agentRadius, Stored)
      .Field("agentHeight", &NavMeshBuildSettings::agentHeight, Stored)
      .Field("agentSlope", &NavMeshBuildSettings::agentSlope, Stored)
      .Field("agentClimb", &NavMeshBuildSettings::agentClimb, Stored)
      .Field("cellSize", &NavMeshBuildSettings::cellSize, Stored)
      .Field("cellHeight", &NavMeshBuildSettings::cellHeight, Stored)
      .Field("areaCosts", &NavMeshBuildSettings::areaCosts, Stored);
  // The settings lie in a table beside the scenes, not in Scene. The getter returns a copy, so
  // changing a field of it alters nothing until the whole is assigned back through the setter.
  registry.Extend<Scene>().Property(
      "navigation", [](Scene& scene) { return NavMeshBuildSettings::Of(scene); },
      [](Scene& scene, NavMeshBuildSettings settings) {
        NavMeshBuildSettings::Of(scene) = std::move(settings);
      },
      Stored);
}

}  // namespace waystone
