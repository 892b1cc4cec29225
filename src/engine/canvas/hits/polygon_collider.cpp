/*
 * Tells whether a world point lies in the outline by counting the edges to its right at its
 * height: an odd count is inside.
 */
#include "engine/canvas/hits/polygon_collider.h"

namespace waystone {

bool PolygonCollider2D::OverlapPoint(Vector3 worldPoint) const {
  if (!isActiveAndEnabled()) return false;
  const Vector2 point = transform().InverseTransformPoint(worldPoint).xy() - offset;
  bool isInside = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector2 from = points[i], to = points[(i + 1) % points.size()];
    // Level edges are skipped here too, so InverseLerp gets two different heights.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    isInside ^= point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y));
  }
  return isInside;
}

}  // namespace waystone
