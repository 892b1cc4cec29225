/*
 * Describes the event types to the reflection registry, from the enum and the hit result up to the
 * component that produces the events. The pieces build on one another: an EventSystem finds
 * RaycastResults, a PointerEventData carries them, and Events hands that data to the handlers of
 * an object. Most entries pass a member pointer straight on; three need help because a plain
 * pointer cannot say which overload is meant, what a default argument is, or that a static
 * function is to be called on an instance.
 */
#include "engine/input/events/event_system.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(PointerEvents) {
  // Names are paired with constants here, so this order is free; the table of routes in
  // handlers.cpp is the place that depends on the order of the enum.
  registry.Enum<EventType>("Engine.EventType")
      .Value("PointerEnter", EventType::PointerEnter)
      .Value("PointerExit", EventType::PointerExit)
      .Value("PointerDown", EventType::PointerDown)
      .Value("PointerUp", EventType::PointerUp)
      .Value("PointerClick", EventType::PointerClick)
      .Value("InitializePotentialDrag", EventType::InitializePotentialDrag)
      .Value("BeginDrag", EventType::BeginDrag)
      .Value("Drag", EventType::Drag)
      .Value("EndDrag", EventType::EndDrag)
      .Value("Scroll", EventType::Scroll)
      .Value("Select", EventType::Select)
      .Value("Deselect", EventType::Deselect)
      .Value("Submit", EventType::Submit);

  registry.Value<RaycastResult>("Engine.RaycastResult")
      .Field("sceneObject", &RaycastResult::sceneObject)
      .Field("camera", &RaycastResult::camera)
      .Field("worldPosition", &RaycastResult::worldPosition)
      .Field("sortingLayer", &RaycastResult::sortingLayer)
      .Field("sortingOrder", &RaycastResult::sortingOrder)
      .Field("distance", &RaycastResult::distance)
      .Field("depth", &RaycastResult::depth);

  // Two members are computed by getters and have no setter here, the cameras of the enter and of
  // the press; the others are bound as fields.
  registry.Class<PointerEventData>("Engine.PointerEventData")
      .Factory(&PointerEventData::Create)
      .Field("pointerId", &PointerEventData::pointerId)
      .Field("button", &PointerEventData::button)
      .Field("position", &PointerEventData::position)
      .Field("delta", &PointerEventData::delta)
      .Field("pressPosition", &PointerEventData::pressPosition)
      .Field("scrollDelta", &PointerEventData::scrollDelta)
      .Field("clickCount", &PointerEventData::clickCount)
      .Field("clickTime", &PointerEventData::clickTime)
      .Field("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
      .Field("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
      .Field("pointerEnter", &PointerEventData::pointerEnter)
      .Field("pointerPress", &PointerEventData::pointerPress)
      .Field("pointerClick", &PointerEventData::pointerClick)
      .Field("pointerDrag", &PointerEventData::pointerDrag)
      .Field("eligibleForClick", &PointerEventData::eligibleForClick)
      .Field("dragging", &PointerEventData::dragging)
      .Field("useDragThreshold", &PointerEventData::useDragThreshold)
      .Property("enterEventCamera", &PointerEventData::enterEventCamera)
      .Property("pressEventCamera", &PointerEventData::pressEventCamera);

  // Send has two overloads, so Taking spells out the parameters of the one that is meant. The
  // overload for keystrokes is not bound.
  registry.Class<Events>("Engine.Events")
      .Static("Send", Taking<Handle<SceneObject>, EventType, PointerEventData&>(&Events::Send))
      .Static("SendUp", &Events::SendUp)
      .Static("FindHandler", &Events::FindHandler);

  // A member pointer does not carry C++ default arguments, so the default pointer id is repeated
  // here and must be kept equal to the one in the header. RaycastAll is static in C++; the lambda
  // takes an EventSystem it does not use so that it can be bound as a method.
  registry.Class<EventSystem, Component>("Engine.EventSystem")
      .StaticProperty("current", &EventSystem::current)
      .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold, Stored)
      .Property("currentSelectedSceneObject", &EventSystem::currentSelectedSceneObject)
      .Method("SetSelectedSceneObject", &EventSystem::SetSelectedSceneObject)
      .Method("IsPointerOverSceneObject", &EventSystem::IsPointerOverSceneObject,
              Defaults(PointerEventData::c_LeftButtonId))
      .Method("RaycastAll",
              [](EventSystem&, Vector2 screenPoint) { return EventSystem::RaycastAll(screenPoint); });
}

}  // namespace waystone
