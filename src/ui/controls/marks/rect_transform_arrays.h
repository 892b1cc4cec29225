#pragma once

#include <vector>

#include "engine/objects/rect_transform.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// A list of rectangles set on a template, such as the places of n marks.
class RectTransformArrays {
 public:
  /// Empty, with one slot.
  RectTransformArrays() : Array(1) {}
  explicit RectTransformArrays(int length) : Array(static_cast<size_t>(std::max(length, 0))) {}

  /// Throws for an index outside.
  Handle<RectTransform> operator[](int index) const { return At(Array, index); }
  int Length() const { return Count(Array); }

  std::vector<Handle<RectTransform>> Array;
};

}  // namespace waystone
