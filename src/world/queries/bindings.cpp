/*
 * Registers the area and world queries, with their settings and results, under fixed string names
 * for reflection. The names are separate from the C++ identifiers, so renaming a member here does
 * not rename what callers look up, and changing a string breaks those who use the old one.
 */
#include "engine/reflect/describe.h"
#include "world/queries/big_world_area_utility.h"
#include "world/queries/big_world_utility.h"

namespace waystone {

BINDINGS(WorldQueries) {
  using A = BigWorldAreaUtility;
  registry.Enum<A::AreaType>("BigWorld.BigWorldAreaUtility.AreaType")
      .Value("Rect", A::AreaType::Rect)
      .Value("Circle", A::AreaType::Circle)
      .Value("Fan", A::AreaType::Fan);
  // Settings and results are bound as fields, by the address of the static itself. The recorded
  // shape is bound through its getter functions instead, which return copies, so these entries
  // give no way to write the private values behind them.
  registry.Class<A>("BigWorld.BigWorldAreaUtility")
      .Static("GetAreaRectEntitys", &A::GetAreaRectEntitys)
      .Static("GetAreaCircleEntitys", &A::GetAreaCircleEntitys)
      .Static("GetAreaFanEntitys", &A::GetAreaFanEntitys)
      .StaticField("areaType", &A::areaType)
      .StaticField("correctionErrorY", &A::correctionErrorY)
      .StaticField("entityIds", &A::entityIds)
      .StaticField("minDistance", &A::minDistance)
      .StaticField("maxDistance", &A::maxDistance)
      .StaticField("targetPoint", &A::targetPoint)
      .StaticProperty("targetAngle", &A::targetAngle)
      .StaticProperty("circleRadius", &A::circleRadius)
      .StaticProperty("circleOffsetDis", &A::circleOffsetDis)
      .StaticProperty("circleOffsetAngle", &A::circleOffsetAngle)
      .StaticProperty("rectWidth", &A::rectWidth)
      .StaticProperty("rectHeight", &A::rectHeight)
      .StaticProperty("rectOffsetAngle", &A::rectOffsetAngle)
      .StaticProperty("fanRadius", &A::fanRadius)
      .StaticProperty("fanAngle", &A::fanAngle)
      .StaticProperty("fanOffsetAngle", &A::fanOffsetAngle);
  using U = BigWorldUtility;
  // `GetFloorHeight` is overloaded, so its bare address would be ambiguous; `Taking` names the
  // parameter types to select one. Both overloads are registered under the same name and differ in
  // the extra `len` argument. A new overload of any other method listed here would need the same
  // treatment.
  registry.Class<U>("BigWorld.BigWorldUtility")
      .StaticField("floorHeightOffset", &U::floorHeightOffset)
      .StaticField("navMeshInvalidRaidus", &U::navMeshInvalidRaidus)
      .StaticField("clickEntityIds", &U::clickEntityIds)
      .Static("GetFloorHeightWithOffset", &U::GetFloorHeightWithOffset)
      .Static("GetWaterSurfaceHeight", &U::GetWaterSurfaceHeight)
      .Static("GetRaycastObstruct", &U::GetRaycastObstruct)
      .Static("CalculateOffsetOverGround", &U::CalculateOffsetOverGround)
      .Static("GetClickEntityIds", &U::GetClickEntityIds)
      .Static("CalculatePath", &U::CalculatePath)
      .Static("FindClosestEdge", &U::FindClosestEdge)
      .Static("CalculatePathDistance", &U::CalculatePathDistance)
      .Static("CalculatePathValid", &U::CalculatePathValid)
      .Static("GetNavMeshLayerMask", &U::GetNavMeshLayerMask)
      .Static("GetNavMeshRaycast", &U::GetNavMeshRaycast)
      .Static("DebugDrawLine", &U::DebugDrawLine)
      .Static("GetAnglePoint", &U::GetAnglePoint)
      .Static("GetFloorHeight", Taking<float, float, float, float&>(&U::GetFloorHeight))
      .Static("GetFloorHeight", Taking<float, float, float, float, float&>(&U::GetFloorHeight))
      .Static("GetFloorHeightEx", &U::GetFloorHeightEx)
      .Static("GetCustomHeightEx", &U::GetCustomHeightEx)
      .Static("CalculateWaterSurface", &U::CalculateWaterSurface)
      .Static("GetPathPoints", &U::GetPathPoints)
      .Static("GetFloorValidPosition", &U::GetFloorValidPosition)
      .Static("PostionInCamera", &U::PostionInCamera);
}

}  // namespace waystone
