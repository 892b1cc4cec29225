#pragma once

#include <vector>

#include "engine/base/vector.h"

namespace waystone {

/// A Catmull-Rom curve through points, to be travelled at an even speed.
class SplinePath {
 public:
  /// Needs a point. Lengths are measured in `subdivisions` steps from each point to the next.
  SplinePath(std::vector<Vector3> points, int subdivisions);

  /// After a fraction of its length, which is clamped.
  Vector3 PointAt(float fraction) const;

 private:
  Vector3 PointAtStep(float step) const;

  std::vector<Vector3> m_Points;
  int m_Subdivisions;
  /// From the start to each step.
  std::vector<float> m_Lengths{0};
};

}  // namespace waystone
