/*
 * Sends zoom steps to one callback, gated by which interface object is selected. The Init methods
 * set the callback and the check objects, and OnUpdate then follows the wheel if it turned and the
 * pinch if it did not. The wheel checks the selection at each turn, a pinch just until it has
 * begun.
 */
#include "scene/camera/touch/multiple_finger_scale_touch_new.h"

#include "engine/input/events/event_system.h"
#include "scene/camera/touch/finger_pair.h"

namespace waystone {
namespace {

constexpr float AxisZoomIn = -0.25f;
constexpr float AxisZoomOut = 0.25f;
/// The step for each pixel that the fingers come closer.
constexpr float ZoomScale = 0.003f;
// Keeps the callback from being called with a step of zero, such as that of a pinch's first frame.
constexpr float c_SmallestStep = 1e-6f;

}  // namespace

void MultipleFingerScaleTouchNew::Init(Zoom zoomCb, Objects objs) {
  // The list is taken as given; InitByObjs goes through AddCheckObj instead, which drops empty
  // handles and duplicates.
  _zoomCb = std::move(zoomCb);
  _checkObjs = std::move(objs);
  Reset();
}

void MultipleFingerScaleTouchNew::InitByObjs(Zoom zoomCb, const std::optional<Objects>& objs) {
  Init(std::move(zoomCb), {});
  UpdateCheckObjByObjs(objs);
}

void MultipleFingerScaleTouchNew::InitByRoot(Zoom zoomCb, Handle<SceneObject> checkRootObj) {
  Init(std::move(zoomCb), {});
  UpdateCheckObjByRoot(checkRootObj);
}

void MultipleFingerScaleTouchNew::UpdateCheckObjByObjs(const std::optional<Objects>& objs) {
  _checkObjs.clear();
  for (const Handle<SceneObject>& object : objs.value_or(Objects())) AddCheckObj(object);
}

void MultipleFingerScaleTouchNew::UpdateCheckObjByRoot(Handle<SceneObject> checkRootObj) {
  _checkObjs.clear();
  if (!checkRootObj) return;
  // The argument true includes inactive objects, so a panel that is opened later need not be added
  // again.
  for (const Handle<Transform>& each : checkRootObj->GetComponentsInChildren<Transform>(true)) {
    _checkObjs.emplace_back(each->sceneObject());
  }
}

void MultipleFingerScaleTouchNew::AddCheckObj(Handle<SceneObject> checkObj) {
  if (checkObj && std::ranges::count(_checkObjs, checkObj) == 0) _checkObjs.push_back(checkObj);
}

void MultipleFingerScaleTouchNew::Reset() {
  _isZooming = false;
  _zoomDistance = _lastDis = 0;
}

void MultipleFingerScaleTouchNew::OnUpdate() {
  const float wheel = Input::GetAxis(c_WheelAxis);
  wheel != 0 ? FollowWheel(wheel) : FollowPinch();
}

void MultipleFingerScaleTouchNew::FollowWheel(float wheel) const {
  if (IsCheckObjSelected()) {
    _zoomCb(wheel < 0 ? AxisZoomOut : AxisZoomIn);
  } else if (const Handle<EventSystem> events = EventSystem::current()) {
    // This turn of the wheel does not zoom; the press may select a check object, and then the next
    // turn does.
    events->SimulatePress(Input::mousePosition().xy());
  }
}

void MultipleFingerScaleTouchNew::FollowPinch() {
  const std::optional<FingerPair> fingers = FingerPair::Current();
  if (!fingers) return Reset();
  if (fingers->EitherIs(TouchPhase::Moved)) {
    // Closing from 300 to 200 pixels gives 0.3, a step outwards. The old _isZooming is read before
    // the next line sets it, so the frame that starts the zoom has a step of 0 instead of one
    // measured from a stale distance.
    _zoomDistance = _isZooming ? (_lastDis - fingers->distance()) * ZoomScale : 0;
    // Once begun, the zoom goes on even if the selection changes, until fewer than two fingers
    // remain.
    _isZooming = _isZooming || IsCheckObjSelected();
    _lastDis = fingers->distance();
  }
  if (_isZooming && std::abs(_zoomDistance) >= c_SmallestStep) _zoomCb(_zoomDistance);
}

bool MultipleFingerScaleTouchNew::IsCheckObjSelected() const {
  const Handle<EventSystem> events = EventSystem::current();
  const Handle<SceneObject> selected = events ? events->currentSelectedSceneObject() : nullptr;
  return selected && std::ranges::count(_checkObjs, selected) > 0;
}

}  // namespace waystone
