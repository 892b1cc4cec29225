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

namespace {

/// How many points one path may be cut into: a path a game walks has far fewer, and more would take
/// memory in proportion.
constexpr double c_MostPathPoints = 1'000'000;

/// How many steps from one corner to the next: the distance over the step, rounded half up.
double StepsBetween(Vector3 from, Vector3 to, float step) {
  const double dx = double{to.x} - from.x, dy = double{to.y} - from.y, dz = double{to.z} - from.z;
  return std::floor(std::sqrt(dx * dx + dy * dy + dz * dz) / step + 0.5);
}

}  // namespace

std::optional<std::vector<Vector3>> BigWorldUtility::GetPathPoints(
    const std::optional<std::vector<Vector3>>& path, float step) {
  if (!path || path->empty()) return std::nullopt;
  // A step of 0 would never reach the next corner.
  if (!(step > 0) || !std::isfinite(step)) throw Error("GetPathPoints needs a step above 0, not {0}", step);
  const std::vector<Vector3>& corners = *path;
  double total = 1;
  for (size_t i = 0; i < corners.size(); ++i) {
    if (!corners[i].isFinite()) throw Error("GetPathPoints: corner {0} is not finite", i);
    if (i > 0) total += std::max(1.0, StepsBetween(corners[i - 1], corners[i], step));
  }
  if (total > c_MostPathPoints)
    throw Error("GetPathPoints: a step of {0} cuts the path into {1} points, more than the {2} it may have",
                step, total, c_MostPathPoints);
  std::vector<Vector3> points{corners[0]};
  points.reserve(static_cast<size_t>(total));
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 from = corners[i - 1];
    const auto n = static_cast<int>(StepsBetween(from, corners[i], step));
    if (n < 1) continue;
    const Vector3 direction = (corners[i] - from).normalized();
    for (int j = 1; j < n; ++j) points.push_back(from + direction * static_cast<float>(j) * step);
    points.push_back(corners[i]);
  }
  return points;
}

}  // namespace waystone
