/*
 * Holds the queries that go beyond a plain floor lookup: obstruction and water casts, picking
 * entities under a tap, and path and edge queries on the navigation mesh. The physics queries
 * reuse the class's `Down` and `Masks`, and the ray casts that give back a position preset it to a
 * fallback. Picking and path validation work in static buffers, so their contents last only until
 * the next such call.
 */
#include <cmath>

#include "core/camera/xcamera.h"
#include "core/utility/xutility.h"
#include "engine/base/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/debug/debug_lines.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/queries/big_world_utility.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

constexpr float c_RayLength = 1000;
constexpr float c_OverGround = 200;
constexpr float c_LayerSearch = 5;

int MaskOf(int layer) { return static_cast<int>(1U << (layer & 31)); }

/// The mesh point within `radius` of an end that has no closest edge, else the end itself.
Vector3 OntoMesh(Vector3 end, int areaMask, float radius) {
  NavMeshHit edge;
  // Finding an edge serves as the test for being on the mesh, so such an end stays where it is and
  // only the others are sampled.
  if (NavMesh::FindClosestEdge(end, edge, areaMask)) return end;
  NavMeshHit near;
  return NavMesh::SamplePosition(end, near, radius, areaMask) ? near.position : end;
}

}  // namespace

bool BigWorldUtility::GetFloorHeightWithOffset(float x, float y, float z, float Offset, float& result) {
  result = y;
  // `Offset` lifts the start but does not lengthen the ray, so it shortens the reach below the
  // point: an `Offset` of 2 leaves 998 units.
  const DownRay down = Down(x, y, z, Offset, c_RayLength);
  const auto hit = Physics::Raycast(down.ray, down.length, Masks().s_FloorLayer);
  if (hit) result = hit->point.y;
  return hit.has_value();
}

bool BigWorldUtility::GetWaterSurfaceHeight(float x, float y, float z, float& result) {
  result = y;
  const DownRay down = Down(x, y, z, floorHeightOffset, c_RayLength);
  const auto hit = Physics::Raycast(down.ray, down.length, Masks().s_WaterSurface);
  if (hit) result = hit->point.y;
  return hit.has_value();
}

bool BigWorldUtility::GetRaycastObstruct(float sx, float sy, float sz, float ex, float ey, float ez,
                                         float& rx, float& ry, float& rz) {
  rx = ex;
  ry = ey;
  rz = ez;
  const Vector3 s(sx, sy, sz);
  const Vector3 e(ex, ey, ez);
  const int mask = Masks().s_FloorLayer | Masks().s_WallLayer;
  // The ray is exactly as long as the gap between the ends, so nothing beyond `e` can count as an
  // obstruction.
  const auto hit = Physics::Raycast(Ray(s, (e - s).normalized()), Distance(s, e), mask);
  if (!hit) return false;
  rx = hit->point.x;
  ry = hit->point.y;
  rz = hit->point.z;
  return true;
}

bool BigWorldUtility::CalculateOffsetOverGround(float x, float y, float z, float& posY, float upDis) {
  posY = y;
  const int mask = upDis > 0 ? Masks().s_WaterSurface : Masks().s_FloorLayer;
  // Normalizing keeps only the sign of `upDis`: 0.5 and 50 both search the same 200 units upwards,
  // and -3 searches 200 downwards.
  const auto hit = Physics::Raycast(Ray({x, y, z}, Vector3(0, upDis, 0).normalized()), c_OverGround, mask);
  if (hit) posY = hit->point.y;
  return hit.has_value();
}

int BigWorldUtility::GetClickEntityIds(float x, float y, float z) {
  clickEntityIds.clear();
  const Handle<Camera> gui = XCamera::guiCamera();
  const Handle<Camera> main = XCamera::mainCamera();
  if (!gui || !main) return 0;
  const Vector3 viewport = gui->ScreenToViewportPoint({x, y, z});
  // The tap goes through viewport fractions because the two cameras may differ in pixel size or
  // rectangle; the main camera then turns the same fraction into a world ray.
  const Ray ray = main->ScreenPointToRay(main->ViewportToScreenPoint(viewport).xy());
  // The fixed buffer caps the hits, and so the returned count, at its 16 entries.
  const int hits =
      Physics::RaycastNonAlloc(ray, tempHits, c_Infinity, MaskOf(GMEntityDefine::values().entityLayer));
  const GMEntityRegistry::EntityMap& map = GMEntityRegistry::entityMap();
  if (hits <= 0 || map.Count() == 0) return hits;
  for (int i = 0; i < hits; ++i) {
    for (const auto& [id, entity] : map) {
      // Colliders are matched by walking the whole map for each hit, stopping at the first owner.
      // A hit that no entity owns adds no id but stays in the count.
      if (entity && tempHits[i].collider && entity->collider() == tempHits[i].collider) {
        clickEntityIds.push_back(id);
        break;
      }
    }
  }
  return hits;
}

bool BigWorldUtility::CalculatePath(float sx, float sy, float sz, float ex, float ey, float ez, int areaMask,
                                    NavMeshPath& path, float radius) {
  Vector3 s(sx, sy, sz);
  Vector3 e(ex, ey, ez);
  const bool ok = NavMesh::CalculatePath(s, e, areaMask, path);
  // The status decides, not the returned flag: a call that succeeds with a partial path also gets
  // its ends moved and is computed again.
  if (path.status() != NavMeshPathStatus::PathComplete) {
    s = OntoMesh(s, areaMask, radius);
    e = OntoMesh(e, areaMask, radius);
    if (!NavMesh::CalculatePath(s, e, areaMask, path)) return false;
  } else if (!ok) {
    return false;
  }
  const int lowArea = GMEntityDefine::values().WalkableLowArea;
  // At most two more attempts, with the low area's cost at 1 and then at 0.1, each only while the
  // path is still partial. A path that is already complete passes through untouched.
  for (const float cost : {1.0F, 0.1F}) {
    if (path.status() != NavMeshPathStatus::PathPartial) break;
    NavMeshQueryFilter filter;
    filter.areaMask = areaMask;
    filter.SetAreaCost(lowArea, cost);
    if (!NavMesh::CalculatePath(s, e, filter, path)) return false;
  }
  return true;
}

bool BigWorldUtility::FindClosestEdge(float x, float y, float z, int areaMask, NavMeshPath& /*path*/) {
  NavMeshHit hit;
  return NavMesh::FindClosestEdge({x, y, z}, hit, areaMask);
}

float BigWorldUtility::CalculatePathDistance(const NavMeshPath* path) {
  if (!path || path->status() != NavMeshPathStatus::PathComplete || path->corners().size() < 2) return 0;
  float distance = 0;
  const std::vector<Vector3>& corners = path->corners();
  // Corners (0, 0, 0), (3, 0, 4) and (3, 0, 10) give 5 + 6 = 11.
  for (size_t i = 1; i < corners.size(); ++i) distance += Distance(corners[i - 1], corners[i]);
  return distance;
}

bool BigWorldUtility::CalculatePathValid(float sx, float sy, float sz, float ex, float ey, float ez,
                                         int areaMask) {
  // `s_tempPath` is only scratch space here; the answer comes from its status, so a partial path
  // counts as invalid.
  NavMesh::CalculatePath({sx, sy, sz}, {ex, ey, ez}, areaMask, s_tempPath);
  return s_tempPath.status() == NavMeshPathStatus::PathComplete;
}

int BigWorldUtility::GetNavMeshLayerMask(float sx, float sy, float sz, int areaMask) {
  NavMeshHit hit;
  if (!NavMesh::SamplePosition({sx, sy, sz}, hit, c_LayerSearch, areaMask)) return -1;
  return hit.mask;
}

bool BigWorldUtility::GetNavMeshRaycast(float sx, float sy, float sz, float ex, float ey, float ez, float& rx,
                                        float& ry, float& rz, float hitSubDis) {
  rx = ex;
  ry = ey;
  rz = ez;
  const Vector3 s(sx, sy, sz);
  NavMeshHit hit;
  // A mask of -1 has every bit set, so no area is filtered out.
  if (!NavMesh::Raycast(s, {ex, ey, ez}, hit, -1)) return false;
  Vector3 at = hit.position;
  // Steps back along the line towards `s`: from x = 0 to a block at x = 10, a `hitSubDis` of 0.5
  // gives 9.5.
  if (hitSubDis > 0) at -= (at - s).normalized() * hitSubDis;
  rx = at.x;
  ry = at.y;
  rz = at.z;
  return true;
}

void BigWorldUtility::DebugDrawLine(float sx, float sy, float sz, float ex, float ey, float ez,
                                    uint32_t color, float duration) {
  DebugLines::DrawLine({sx, sy, sz}, {ex, ey, ez}, XUtility::UintToColor(color), duration);
}

Vector3 BigWorldUtility::GetAnglePoint(float vx, float vy, float vz, float angle, float distance) {
  const Vector3 turned = Quaternion::AngleAxis(angle, Vector3::up) * Vector3::forward;
  // The right-hand rotation applies first, so `angle` is relative to v. Looking along +x with
  // angle 90 and distance 2 gives (0, 0, -2), an offset that the caller adds to its own position.
  return Quaternion::LookRotation({vx, vy, vz}, Vector3::up) * turned * distance;
}

}  // namespace waystone
