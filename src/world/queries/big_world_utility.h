#pragma once

#include <optional>
#include <vector>

#include "engine/base/vector.h"

namespace waystone {

/// Floor and view queries of the world. Each writes its fallback into the out value first and answers
/// whether it hit; a miss logs nothing. A query at or below height 0 starts from height 1000, so that
/// it reaches the worlds, which lie above 0. Main thread only.
class BigWorldUtility {
 public:
  /// How far above the query point the floor rays start.
  static inline float floorHeightOffset = 100;

  /// Straight down 1000 units onto the floor layer.
  static bool GetFloorHeight(float x, float y, float z, float& result);
  /// As above, reaching `floorHeightOffset` + `len` down when `len` > 0.
  static bool GetFloorHeight(float x, float y, float z, float len, float& result);
  /// Also the floor's normal, zero on a miss.
  static bool GetFloorHeightEx(float x, float y, float z, float& result, Vector3& normal);
  /// Down 2000 units from `floorHeightOffset` above onto the layers of `CustomLayer`, itself a mask.
  static bool GetCustomHeightEx(float x, float y, float z, float& result, Vector3& normal, int CustomLayer);
  /// Height of the point above the water surface, negative below it; -1 on a miss.
  static bool CalculateWaterSurface(float x, float y, float z, float& dis);
  /// The corners with points between them about `step` apart; nothing for no corners. A step of 0
  /// or less is an error.
  static std::optional<std::vector<Vector3>> GetPathPoints(const std::optional<std::vector<Vector3>>& path,
                                                           float step);
  /// A box of half extents `size` swept down onto the floor layer.
  static bool GetFloorValidPosition(float x, float y, float z, Vector3& result, float size);
  /// Strictly inside the main camera's view, and in front of it unless it is orthographic.
  static bool PostionInCamera(Vector3 pos);
};

}  // namespace waystone
