#pragma once

#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

/// What a rotate-drag needs of an avatar drawn inside the interface to pick its drawing up and drop
/// it: the element that moves, the areas it may be dropped on, and the event told of a drop. The
/// node avatar implements it; the drag holds the avatar by its component handle.
class DrawnAvatar {
 public:
  /// None when it has no drawing to move.
  virtual Handle<RectTransform> dragArea() const = 0;
  virtual const std::vector<Handle<RectTransform>>& dropAreas() const = 0;
  /// With the place of the area in `dropAreas`, counting from 1.
  virtual Event<int>& dropEvent() = 0;

 protected:
  ~DrawnAvatar() = default;
};

}  // namespace waystone
