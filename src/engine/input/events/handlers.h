#pragma once

#include "engine/input/events/pointer_event_data.h"

// A component gets an event by deriving from its handler, while it is enabled. The event goes to all such
// components of one object: the nearest, from the one that was hit upward, that has any.
namespace waystone {

enum class EventType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  Select,
  Deselect,
  Submit,
};

/// The pointer came over the object or one below it.
struct PointerEnterHandler {
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};
struct PointerExitHandler {
  virtual void OnPointerExit(PointerEventData& event) = 0;
};
struct PointerDownHandler {
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
/// Goes to the object that was pressed, wherever the pointer is by then.
struct PointerUpHandler {
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
/// Press and release were over the same handler, and no other object took a drag in between.
struct PointerClickHandler {
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
/// At the press, to the object that would get the drag.
struct InitializePotentialDragHandler {
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
/// Only on an object that also has a DragHandler, as is the end.
struct BeginDragHandler {
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
struct DragHandler {
  virtual void OnDrag(PointerEventData& event) = 0;
};
struct EndDragHandler {
  virtual void OnEndDrag(PointerEventData& event) = 0;
};
struct ScrollHandler {
  virtual void OnScroll(PointerEventData& event) = 0;
};
struct SelectHandler {
  virtual void OnSelect(PointerEventData& event) = 0;
};
struct DeselectHandler {
  virtual void OnDeselect(PointerEventData& event) = 0;
};
/// Return was pressed while the object is selected.
struct SubmitHandler {
  virtual void OnSubmit(PointerEventData& event) = 0;
};
/// Keys and text, while the object is selected. They then no longer submit.
struct KeystrokeHandler {
  virtual void OnKeystroke(const Keystroke& keystroke) = 0;
};

/// Hands events to the handlers of objects; also the way to pass one on to another object.
/// An error in a handler is logged, and the others still run.
class Events {
 public:
  /// To the object's own handlers. Whether it had any.
  static bool Send(Handle<SceneObject> target, EventType type, PointerEventData& event);
  static bool Send(Handle<SceneObject> target, const Keystroke& keystroke);
  /// The nearest object, from this one upward, that has a handler.
  static Handle<SceneObject> FindHandler(Handle<SceneObject> from, EventType type);
  /// To the object that FindHandler gives, which is returned.
  static Handle<SceneObject> SendUp(Handle<SceneObject> from, EventType type, PointerEventData& event);
};

}  // namespace waystone
