#pragma once

#include <optional>
#include <vector>

#include "engine/base/vector.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

namespace waystone {

/// Floor and view queries of the world. Each writes its fallback into the out value first and answers
/// whether it hit; a miss logs nothing. A query at or below height 0 starts from height 1000, so that
/// it reaches the worlds, which lie above 0, and its ray is longer by that lift, so that it still
/// reaches as far below the point as from a point above 0. Main thread only.
class BigWorldUtility {
 public:
  /// How far above the query point the floor rays start.
  static inline float floorHeightOffset = 100;
  /// Offered to the scripts as the radius by which `CalculatePath` moves an end that lies off the mesh.
  static inline float navMeshInvalidRaidus = 2;
  /// The entities under the last tap of `GetClickEntityIds`, in hit order.
  static inline std::vector<int> clickEntityIds;

  /// As GetFloorHeight, with the ray starting `Offset` above the point.
  static bool GetFloorHeightWithOffset(float x, float y, float z, float Offset, float& result);
  /// Straight down onto the water-surface layer.
  static bool GetWaterSurfaceHeight(float x, float y, float z, float& result);
  /// The first floor or wall between s and e; r = e on a miss.
  static bool GetRaycastObstruct(float sx, float sy, float sz, float ex, float ey, float ez, float& rx,
                                 float& ry, float& rz);
  /// 200 units up to the water surface when `upDis` > 0, else down to the floor.
  static bool CalculateOffsetOverGround(float x, float y, float z, float& posY, float upDis);
  /// The entities under a point of the interface camera's screen, into `clickEntityIds`. Gives the
  /// number of colliders hit, which may exceed the ids found.
  static int GetClickEntityIds(float x, float y, float z);
  /// A path over `areaMask`, moving ends that lie off the mesh onto it within `radius` and, while
  /// partial, making the low walkable area cheaper. True also for a path that stays partial: the
  /// caller reads its status.
  static bool CalculatePath(float sx, float sy, float sz, float ex, float ey, float ez, int areaMask,
                            NavMeshPath& path, float radius);
  static bool FindClosestEdge(float x, float y, float z, int areaMask, NavMeshPath& path);
  /// Length of a complete path; 0 for no path, an unfinished one or fewer than 2 corners.
  static float CalculatePathDistance(const NavMeshPath* path);
  /// Whether a complete path joins s and e.
  static bool CalculatePathValid(float sx, float sy, float sz, float ex, float ey, float ez, int areaMask);
  /// The area mask of the nearest mesh point within 5 units, -1 when none.
  static int GetNavMeshLayerMask(float sx, float sy, float sz, int areaMask);
  /// Whether the mesh blocks the way from s to e; r is the blocking point, moved back by `hitSubDis`.
  static bool GetNavMeshRaycast(float sx, float sy, float sz, float ex, float ey, float ez, float& rx,
                                float& ry, float& rz, float hitSubDis);
  static void DebugDrawLine(float sx, float sy, float sz, float ex, float ey, float ez, uint32_t color,
                            float duration);
  /// Forward turned by `angle` about y, carried into the frame that looks along v, times distance.
  static Vector3 GetAnglePoint(float vx, float vy, float vz, float angle, float distance);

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
  /// The corners with points between them about `step` apart; nothing for no corners. A step that is
  /// not above 0 and finite, a corner that is not finite, or more than a million points in all is an
  /// error, raised before any point is made.
  static std::optional<std::vector<Vector3>> GetPathPoints(const std::optional<std::vector<Vector3>>& path,
                                                           float step);
  /// A box of half extents `size` swept down onto the floor layer.
  static bool GetFloorValidPosition(float x, float y, float z, Vector3& result, float size);
  /// Strictly inside the main camera's view, and in front of it unless it is orthographic.
  static bool PostionInCamera(Vector3 pos);

 private:
  /// The floor, wall and water-surface masks, taken from the entity definitions' layer numbers the
  /// first time a query needs them; later changes of those numbers do not reach them.
  struct LayerMasks {
    int s_FloorLayer;
    int s_WallLayer;
    int s_WaterSurface;
  };
  static const LayerMasks& Masks();

  /// A ray straight down from `offset` above the point, or above height 1000 for a point at or below
  /// 0, and the `length` it needs to reach as far below the point as it would from the point itself.
  struct DownRay {
    Ray ray;
    float length;
  };
  static DownRay Down(float x, float y, float z, float offset, float length);

  static inline RaycastHit tempHits[16];
  static inline NavMeshPath s_tempPath;
};

}  // namespace waystone
