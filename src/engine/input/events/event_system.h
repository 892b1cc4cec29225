#pragma once

#include <map>

#include "engine/input/events/pointer.h"

namespace waystone {

/// Turns the mouse, the fingers and the keys into events for the objects that ray casters find, once a
/// frame in its update, and keeps the one object that is selected. Nothing reacts to pointers without one.
/// Of several that are enabled, the first works.
///
/// Each mouse button (left, right, middle) and each finger is a pointer of its own that clicks and drags.
/// On release a pointer sends up, click and then end-drag: a handler of both click and drag still gets its
/// click after a drag, and can tell it apart by its own drag state. Costs one hit test a pointer a frame.
class EventSystem final : public Component {
 public:
  /// Empty when none is enabled.
  static Handle<EventSystem> current();
  /// Everything under a point of the screen, front first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

  /// Whether a mouse button's or a finger's pointer is over the interface; a finger also in the frame in
  /// which it is lifted. Touch 0 is the mouse while that stands in for it, and the other way round.
  bool IsPointerOverSceneObject(int pointerId = PointerEventData::c_LeftButtonId) const;

  Handle<SceneObject> currentSelectedSceneObject() const { return m_Selected; }
  /// Deselects the one before. A press on anything else deselects too.
  void SetSelectedSceneObject(Handle<SceneObject> object);

  /// Presses what lies at a point with a pointer of its own, and lets go without a click.
  void SimulatePress(Vector2 screenPoint);

  /// How far a pressed pointer moves before it drags.
  int pixelDragThreshold = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Pointer& PointerOf(int id, MouseButton button = MouseButton::Left);
  RaycastResult ForemostAt(Vector2 screenPoint);
  void FollowFinger(const Touch& finger);
  void FollowMouse(const MouseState& mouse);
  void FollowButton(Pointer& pointer, bool isHeld, bool wentDown);
  void SendKeystrokes();

  /// Never erased, so that a handler cannot take a pointer away from under its own event.
  std::map<int, Pointer> m_Pointers;
  std::vector<RaycastResult> m_Hits;
  Handle<SceneObject> m_Selected;
  /// Who was told last that it is selected; it differs from m_Selected only inside a change.
  Handle<SceneObject> m_ToldSelected;
};

}  // namespace waystone
