#include <cmath>

#include "engine/base/error.h"
#include "engine/physics/physics.h"
#include "world/queries/big_world_utility.h"

namespace waystone {

bool BigWorldUtility::GetCustomHeightEx(float x, float y, float z, float& result, Vector3& normal,
                                        int CustomLayer) {
  constexpr float c_Length = 2000;
  result = y;
  normal = Vector3::zero;
  const DownRay down = Down(x, y, z, floorHeightOffset, c_Length);
  const auto hit = Physics::Raycast(down.ray, down.length, CustomLayer);
  if (!hit) return false;
  result = hit->point.y;
  normal = hit->normal;
  return true;
}

bool BigWorldUtility::CalculateWaterSurface(float x, float y, float z, float& dis) {
  constexpr float c_Above = 200;
  constexpr float c_Length = 1000;
  dis = -1;
  const auto hit =
      Physics::Raycast(Ray({x, y + c_Above, z}, Vector3::down), c_Length, Masks().s_WaterSurface);
  if (!hit) return false;
  dis = y - hit->point.y;
  return true;
}

std::optional<std::vector<Vector3>> BigWorldUtility::GetPathPoints(
    const std::optional<std::vector<Vector3>>& path, float step) {
  if (!path || path->empty()) return std::nullopt;
  // A step of 0 would never reach the next corner.
  if (!(step > 0)) throw Error("GetPathPoints needs a step above 0, not {0}", step);
  const std::vector<Vector3>& corners = *path;
  std::vector<Vector3> points{corners[0]};
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 from = corners[i - 1];
    const float d = Distance(from, corners[i]) / step;
    const int n = static_cast<int>(std::floor(d)) + (d - std::floor(d) >= 0.5f ? 1 : 0);
    if (n < 1) continue;
    const Vector3 direction = (corners[i] - from).normalized();
    for (int j = 1; j < n; ++j) points.push_back(from + direction * static_cast<float>(j) * step);
    points.push_back(corners[i]);
  }
  return points;
}

}  // namespace waystone
