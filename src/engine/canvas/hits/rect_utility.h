#pragma once

#include <optional>

#include "engine/objects/scene_object.h"

namespace waystone {

class Camera;

/// Between the screen and rectangles. `camera` is the canvas's event camera: null for an overlay.
class RectUtility {
 public:
  // Where the line of sight meets the rectangle's plane, inside the rectangle or not. Nothing when it does
  // not.
  static std::optional<Vector3> ScreenPointToWorldPoint(const Transform& rect, Vector2 screenPoint,
                                                        Camera* camera);
  static std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rect, Vector2 screenPoint,
                                                        Camera* camera);

  /// False for a rectangle that is scaled to nothing.
  static bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera);
  static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);

  /// From the space of `node` to that of `ancestor`. It goes by local poses, and so is exact however
  /// far from the world's origin the two are.
  static Matrix4x4 ToAncestor(const Transform& node, const Transform& ancestor);
  /// The upright rectangle round a transformed one.
  static Rect Transformed(Rect rect, const Matrix4x4& matrix);
  /// Of no size where they do not meet.
  static Rect Intersection(Rect a, Rect b);
};

}  // namespace waystone
