#include "engine/reflect/describe.h"
#include "world/queries/big_world_utility.h"

namespace waystone {

BINDINGS(WorldQueries) {
  using U = BigWorldUtility;
  registry.Class<U>("BigWorld.BigWorldUtility")
      .StaticField("floorHeightOffset", &U::floorHeightOffset)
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
