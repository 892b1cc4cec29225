/*
 * Works out which grid cells a cloud or building covers and whether a point hits it. Both read the
 * place from their scene object and the cell size from the owning CreateMap, so UpdateMinAndMax
 * must run again after a move. Without an owner the old positions stay.
 */
#include "devtools/editor/map/grid_records.h"

#include <cmath>

#include "devtools/editor/map/create_map.h"

namespace waystone {
namespace {

constexpr float c_BuildSideMargin = 60;
constexpr float c_BuildTopMargin = 80;

Vector2 TopLeft(const Handle<SceneObject>& obj) {
  const Handle<RectTransform> rect = obj ? Handle<Transform>(obj->transform()).As<RectTransform>() : nullptr;
  return rect ? rect->anchoredPosition() : Vector2();
}

Vector2 SizeOf(const Handle<SceneObject>& obj) {
  const Handle<RectTransform> rect = obj ? Handle<Transform>(obj->transform()).As<RectTransform>() : nullptr;
  return rect ? rect->sizeDelta() : Vector2();
}

/// The 1-based grid position of a map point.
Vector2 GridOf(Vector2 point, const CreateMap& map) {
  // With cells of 10 x 10, point (25, -15) gives (3, 2). Rounding down keeps x = -5 in column 0,
  // apart from column 1.
  return {std::floor(point.x / static_cast<float>(map.GridWidth())) + 1,
          std::floor(-point.y / static_cast<float>(map.GridHeight())) + 1};
}

}  // namespace

void CloudInfo::UpdateMinAndMax() {
  if (!owner) return;
  minGridPos = GridOf(TopLeft(obj), *owner);
  maxGridPos = minGridPos + Vector2(static_cast<float>(owner->CloudIncludeX()),
                                    static_cast<float>(owner->CloudIncludeY()));
}

bool CloudInfo::Contect(Vector2 gridPos) const {
  return minGridPos.x <= gridPos.x && gridPos.x <= maxGridPos.x && minGridPos.y <= gridPos.y &&
         gridPos.y <= maxGridPos.y;
}

void BuildInfo::UpdateMinAndMax() {
  if (!owner) return;
  const Vector2 at = TopLeft(obj), size = SizeOf(obj);
  minGridPos = GridOf(at, *owner);
  maxGridPos = {std::floor((at.x + size.x) / static_cast<float>(owner->GridWidth())) + 1,
                std::floor((size.y - at.y) / static_cast<float>(owner->GridHeight())) + 1};
}

bool BuildInfo::Contect(Vector2 point) const {
  const Vector2 at = TopLeft(obj), size = SizeOf(obj);
  // A picture of 200 x 200 at (0, 0) is hit for x from 60 to 140 and y from -200 to -80; one
  // narrower than 120 or lower than 80 is never hit.
  return at.x + c_BuildSideMargin <= point.x && point.x <= at.x + size.x - c_BuildSideMargin &&
         at.y - size.y <= point.y && point.y <= at.y - c_BuildTopMargin;
}

}  // namespace waystone
