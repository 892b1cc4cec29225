#pragma once

#include <memory>

#include "engine/input/events/raycaster.h"
#include "engine/input/input.h"

namespace waystone {

/// What handlers are told about a pointer. Each mouse button and each finger has one for good, which
/// goes on changing: who keeps it (by shared_from_this) follows the pointer. Positions are in pixels, y up.
class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
 public:
  /// The other two buttons count down from it. A finger's id is its own.
  static constexpr int c_LeftButtonId = -1;

  static std::shared_ptr<PointerEventData> Create() {
    return std::shared_ptr<PointerEventData>(new PointerEventData);
  }

  Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.camera.Get(); }
  /// A finger is.
  bool isLeftButton() const { return button == MouseButton::Left; }

  int pointerId = c_LeftButtonId;
  MouseButton button = MouseButton::Left;
  Vector2 position;
  /// Since the last frame.
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  /// Quick presses on one object in a row, and the unscaled time of the last.
  int clickCount = 0;
  float clickTime = 0;

  /// The foremost hit, now and at the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// What it hovers over.
  Handle<SceneObject> pointerEnter;
  // Who gets the release, the click and the drag of this press. A handler may change them.
  Handle<SceneObject> pointerPress;
  Handle<SceneObject> pointerClick;
  Handle<SceneObject> pointerDrag;
  bool eligibleForClick = false;
  /// From the first drag event until after the last.
  bool dragging = false;
  /// Switched off by a handler that wants the smallest movement to begin the drag.
  bool useDragThreshold = true;

 private:
  PointerEventData() = default;
};

}  // namespace waystone
