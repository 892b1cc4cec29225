/*
 * Carries points between the screen and rectangles, and rectangles between spaces. Pointer tests
 * run as one chain: screen point to ray, ray to the rectangle's plane, that point to local space,
 * then the bounds; a step that finds no point ends it. Without a camera, screen and world
 * coordinates are taken as the same.
 */
#include "engine/canvas/hits/rect_utility.h"

#include "engine/render/cameras/camera.h"

namespace waystone {
namespace {

Matrix4x4 LocalMatrix(const Transform& node) {
  return Matrix4x4::TRS(node.localPosition(), node.localRotation(), node.localScale());
}

}  // namespace

std::optional<Vector3> RectUtility::ScreenPointToWorldPoint(const Transform& rect, Vector2 screenPoint,
                                                            Camera* camera) {
  const Ray ray =
      camera ? camera->ScreenPointToRay(screenPoint) : Ray(Vector3(screenPoint), Vector3::forward);
  const Vector3 normal = rect.forward();
  // A ray parallel to the plane divides by 0, which gives infinity or NaN and is refused below.
  const float distance = Dot(normal, rect.position() - ray.origin) / Dot(normal, ray.direction);
  // An overlay has no behind.
  if (!std::isfinite(distance) || (camera && distance < 0)) return std::nullopt;
  return ray.GetPoint(distance);
}

std::optional<Vector2> RectUtility::ScreenPointToLocalPoint(const Transform& rect, Vector2 screenPoint,
                                                            Camera* camera) {
  const std::optional<Vector3> point = ScreenPointToWorldPoint(rect, screenPoint, camera);
  if (!point) return std::nullopt;
  return rect.InverseTransformPoint(*point).xy();
}

bool RectUtility::ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera) {
  const std::optional<Vector2> point = ScreenPointToLocalPoint(rect, screenPoint, camera);
  if (!point || !rect.rect().Contains(*point)) return false;
  const Vector3 scale = rect.lossyScale();
  return scale.x != 0 && scale.y != 0;
}

Vector2 RectUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
  return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).xy();
}

Matrix4x4 RectUtility::ToAncestor(const Transform& node, const Transform& ancestor) {
  Matrix4x4 matrix;
  // Stops before the ancestor's own pose is applied. If `ancestor` is never met, the walk ends
  // past the root.
  for (const Transform* step = &node; step && step != &ancestor; step = step->parent().Get()) {
    if (step->localRotation() == Quaternion::identity && step->localScale() == Vector3::one) {
      // Without turn or scale, the product would change just the last column.
      matrix.columns[3] += Vector4(step->localPosition());
    } else {
      matrix = LocalMatrix(*step) * matrix;
    }
  }
  return matrix;
}

Rect RectUtility::Transformed(Rect rect, const Matrix4x4& matrix) {
  const Vector2 corner = matrix.MultiplyPoint(Vector3(rect.min())).xy();
  const Vector2 across = matrix.columns[0].xyz().xy() * rect.width;
  const Vector2 up = matrix.columns[1].xyz().xy() * rect.height;
  // Negative parts of the sides go to the minimum, positive ones to the maximum: turned a quarter,
  // a 4 by 2 rectangle has sides (0, 4) and (-2, 0), so it reaches from (-2, 0) to (0, 4) around
  // the corner.
  return Rect::MinMax(corner + Min(across, {}) + Min(up, {}), corner + Max(across, {}) + Max(up, {}));
}

Rect RectUtility::Intersection(Rect a, Rect b) {
  const Vector2 min = Max(a.min(), b.min());
  // Spans of 0 to 2 and 5 to 7 give 5 to 5 instead of a negative width.
  return Rect::MinMax(min, Max(min, Min(a.max(), b.max())));
}

}  // namespace waystone
