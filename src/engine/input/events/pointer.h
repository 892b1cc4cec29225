#pragma once

#include "engine/input/events/handlers.h"

namespace waystone {

class EventSystem;

/// Follows one mouse button or finger, and sends the events that its doings come to. For the event system.
class Pointer {
 public:
  /// Presses on one object that are no further apart count up the clicks.
  static constexpr float c_MultiClickSeconds = 0.3f;

  Pointer(int id, MouseButton button);

  PointerEventData& event() const { return *m_Event; }
  bool isDown() const { return m_IsDown; }

  void MoveTo(Vector2 position, Vector2 delta, const RaycastResult& hit);
  /// Exits what it has left and enters what it has come over, with their parents.
  void Hover(Handle<SceneObject> target);
  void Press(EventSystem& system);
  void Drag(float threshold);
  void Release(bool mayClick);

 private:
  void CountClick();
  void BeginDrag();

  std::shared_ptr<PointerEventData> m_Event = PointerEventData::Create();
  /// From the hit object upward.
  std::vector<Handle<SceneObject>> m_Hovered;
  Handle<SceneObject> m_LastPressed;
  bool m_IsDown = false;
};

}  // namespace waystone
