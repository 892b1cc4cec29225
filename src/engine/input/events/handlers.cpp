/*
 * Finds which components of an object handle an event and calls them. A table holds two functions
 * for each event type, one that asks whether an object has a handler and one that calls them all;
 * Send uses both on one object, FindHandler uses the first while climbing the parents, and SendUp
 * joins the two. Keystrokes carry another argument type and so go past the table, through the same
 * templates.
 */
#include "engine/input/events/handlers.h"

#include <algorithm>

namespace waystone {
namespace {

// The handler types are not related to Component, so dynamic_cast looks for them across the whole
// object. A disabled component counts as having no handler.
template <class Handler>
Handler* AsHandler(Component* component) {
  return component && component->isActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
  return std::ranges::any_of(object.components(), &AsHandler<Handler>);
}

template <class Handler, auto Method, class Argument>
void CallHandlers(const SceneObject& object, Argument& argument) {
  // A copy: handlers may add and remove components.
  const std::vector<Handle<Component>> components(object.components().begin(), object.components().end());
  for (const Handle<Component>& component : components) {
    // Checked again right before each call: a component that an earlier handler disabled is
    // skipped. One added meanwhile is not in the copy and misses this event.
    if (Handler* handler = AsHandler<Handler>(component.Get()))
      Guarded([&] { (handler->*Method)(argument); });
  }
}

struct Route {
  bool (*isHandledBy)(const SceneObject&);
  void (*call)(const SceneObject&, PointerEventData&);
};

template <class Handler, auto Method>
constexpr Route c_Route{&HasHandler<Handler>, &CallHandlers<Handler, Method, PointerEventData>};

/// In the order of EventType.
constexpr std::array c_Routes{
    c_Route<PointerEnterHandler, &PointerEnterHandler::OnPointerEnter>,
    c_Route<PointerExitHandler, &PointerExitHandler::OnPointerExit>,
    c_Route<PointerDownHandler, &PointerDownHandler::OnPointerDown>,
    c_Route<PointerUpHandler, &PointerUpHandler::OnPointerUp>,
    c_Route<PointerClickHandler, &PointerClickHandler::OnPointerClick>,
    c_Route<InitializePotentialDragHandler, &InitializePotentialDragHandler::OnInitializePotentialDrag>,
    c_Route<BeginDragHandler, &BeginDragHandler::OnBeginDrag>,
    c_Route<DragHandler, &DragHandler::OnDrag>,
    c_Route<EndDragHandler, &EndDragHandler::OnEndDrag>,
    c_Route<ScrollHandler, &ScrollHandler::OnScroll>,
    c_Route<SelectHandler, &SelectHandler::OnSelect>,
    c_Route<DeselectHandler, &DeselectHandler::OnDeselect>,
    c_Route<SubmitHandler, &SubmitHandler::OnSubmit>,
};

// The enum value is the index: Scroll is 9 and finds the tenth entry. A new event type needs its
// route at the same place.
const Route& RouteOf(EventType type) { return At(c_Routes, static_cast<int>(type)); }

}  // namespace

// True means that a handler was there, even if it then failed.
bool Events::Send(Handle<SceneObject> target, EventType type, PointerEventData& event) {
  const Route& route = RouteOf(type);
  if (!target || !route.isHandledBy(*target)) return false;
  route.call(*target, event);
  return true;
}

bool Events::Send(Handle<SceneObject> target, const Keystroke& keystroke) {
  if (!target || !HasHandler<KeystrokeHandler>(*target)) return false;
  CallHandlers<KeystrokeHandler, &KeystrokeHandler::OnKeystroke>(*target, keystroke);
  return true;
}

Handle<SceneObject> Events::FindHandler(Handle<SceneObject> from, EventType type) {
  const Route& route = RouteOf(type);
  // Starts with the object itself. An object whose handlers are all disabled is passed by, and the
  // search goes on to its parent.
  for (const Transform* node = from ? &from->transform() : nullptr; node; node = node->parent().Get()) {
    if (route.isHandledBy(node->sceneObject())) return node->sceneObject();
  }
  return nullptr;
}

// The event stops at the first object found; without one, Send does nothing and the result is
// empty.
Handle<SceneObject> Events::SendUp(Handle<SceneObject> from, EventType type, PointerEventData& event) {
  const Handle<SceneObject> handler = FindHandler(from, type);
  Send(handler, type, event);
  return handler;
}

}  // namespace waystone
