/*
 * Turns raw input and pointer events into two reports: a press that left the selection outside an
 * object, and the length of a click series. The first is polled in the late update and judged by
 * walking up the scene tree from the selected object; the second is driven by click events and a
 * single delayed call.
 */
#include "ui/controls/toggles/click_helpers.h"

#include "engine/device/device.h"
#include "engine/input/events/event_system.h"
#include "engine/input/input.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {
namespace {

bool IsAtOrBelow(const Transform& node, const SceneObject& top) {
  for (const Transform* at = &node; at != nullptr; at = at->parent().Get())
    if (&at->sceneObject() == &top) return true;
  return false;
}

// Only touch 0 counts; Ended goes through hasEnded() rather than a comparison of phases.
bool FirstTouchIs(std::span<const Touch> touches, TouchPhase phase) {
  if (touches.empty()) return false;
  return phase == TouchPhase::Ended ? touches.front().hasEnded() : touches.front().phase == phase;
}

}  // namespace

void XClickComponent::OnLateUpdate() {
  if (IsEnable && PressedThisFrame()) ClickFunc();
}

bool XClickComponent::PressedThisFrame() {
  if (Device::isMobile()) return FirstTouchIs(Input::touches(), TouchPhase::Began);
  // Fingers alone: the mouse, which also appears as touch 0, has been looked at already.
  return Input::GetMouseButtonDown(0) || FirstTouchIs(Input::fingers(), TouchPhase::Ended);
}

// Having no event system or no selection counts as outside, so the event fires then too. IsEnable
// is tested by the caller, not here.
void XClickComponent::ClickFunc() {
  const Handle<EventSystem> events = EventSystem::current();
  const Handle<SceneObject> selected = events ? events->currentSelectedSceneObject() : nullptr;
  if (selected && IsInside(selected->transform())) return;
  FireGuarded(m_closeFunc);
}

bool XClickComponent::IsInside(const Transform& selected) const {
  if (IsAtOrBelow(selected, sceneObject())) return true;
  if (!m_IngoreList) return false;
  for (const Handle<SceneObject>& ignored : *m_IngoreList)
    if (ignored && IsAtOrBelow(selected, *ignored)) return true;
  return false;
}

std::vector<Handle<SceneObject>>& XClickComponent::ingoreList() {
  if (!m_IngoreList) m_IngoreList = std::make_unique<std::vector<Handle<SceneObject>>>();
  return *m_IngoreList;
}

void XClickComponent::AddIngoreList(Handle<SceneObject> go) { ingoreList().push_back(go); }

// Only the first click of a series starts the timer, while later ones just raise the stored count.
// Clicks numbered 1, 2 and 3 within the quarter second therefore give one report of 3.
void XDoubleClick::OnPointerClick(PointerEventData& event) {
  if (event.dragging) return;
  clickCount = event.clickCount;
  if (clickCount == 1) CallAfter(c_SeriesSeconds, {this, &XDoubleClick::onClicks});
}

void XDoubleClick::onClicks() {
  if (onClickCount) onClickCount(clickCount);
}

}  // namespace waystone
