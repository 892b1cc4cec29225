/*
 * Samples the curve once to build a table of lengths, then looks up distances in it, so that equal
 * fractions cover nearly equal distances however unevenly the points lie.
 */
#include "engine/tween/spline_path.h"

#include <algorithm>

namespace waystone {
namespace {

constexpr int c_MaxSubdivisions = 100;

}  // namespace

SplinePath::SplinePath(std::vector<Vector3> points, int subdivisions)
    : m_Points(std::move(points)), m_Subdivisions(Clamp(subdivisions, 1, c_MaxSubdivisions)) {
  // Removes repeats that stand next to each other; a point may still return later in the path.
  m_Points.erase(std::unique(m_Points.begin(), m_Points.end()), m_Points.end());
  Vector3 last = At(m_Points, 0);
  for (int step = 1; step <= (Count(m_Points) - 1) * m_Subdivisions; ++step) {
    const Vector3 point = PointAtStep(static_cast<float>(step));
    m_Lengths.push_back(m_Lengths.back() + Distance(std::exchange(last, point), point));
  }
}

Vector3 SplinePath::PointAt(float fraction) const {
  const float length = Clamp01(fraction) * m_Lengths.back();
  // With lengths 0, 1 and 3, a fraction of 0.5 is length 1.5, a quarter into the second step:
  // 1.25. A single point leaves no later entry, so that point is returned.
  const auto after = std::ranges::upper_bound(m_Lengths, length);
  if (after == m_Lengths.end() || after == m_Lengths.begin()) return m_Points.back();
  return PointAtStep(static_cast<float>(after - 1 - m_Lengths.begin()) +
                     InverseLerp(after[-1], after[0], length));
}

Vector3 SplinePath::PointAtStep(float step) const {
  const float place = step / static_cast<float>(m_Subdivisions);
  const int segment = FloorToInt(place);
  const float t = place - static_cast<float>(segment);
  // Clamping repeats the first and last points as the missing neighbours at the ends.
  const auto point = [&](int offset) { return m_Points[Clamp(segment + offset, 0, Count(m_Points) - 1)]; };
  const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
  return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d) * t + ((b - c) * 3 + d - a) * (t * t)) * (t / 2);
}

}  // namespace waystone
