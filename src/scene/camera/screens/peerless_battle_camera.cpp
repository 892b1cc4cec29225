/*
 * Turns each frame's input into changes of one orthographic camera. OnUpdate runs the wheel,
 * pinch, drag and tap handlers in that order and then compares the resulting size with the
 * thresholds, so a zoom can switch a map object in the same frame. The tap relies on what the drag
 * handler has recorded just before it.
 */
#include "scene/camera/screens/peerless_battle_camera.h"

#include "engine/tween/transform_tweens.h"
#include "scene/camera/touch/click_ray.h"
#include "scene/camera/touch/finger_pair.h"

namespace waystone {
namespace {

constexpr float c_SmallestDragSquared = 0.01f;

}  // namespace

void peerlessBattleCamera::OrientationPosition(Vector3 position, float offsetX, float offsetY,
                                               float offsetZ) const {
  if (!targetCamera) return;
  TransformTweens::LocalMove(targetCamera->transform(),
                             position + Vector3(offsetX, offsetY, offsetZ) + offsetLookAtPos,
                             orientationSpeed);
}

// The camera is looked for again after each callback, which may have closed the map.
void peerlessBattleCamera::OnUpdate() {
  if (!targetCamera || !isCanDetection) return;
  FollowWheel();
  if (!targetCamera) return;
  FollowPinch();
  FollowDrag();
  PickOnTap();
  if (targetCamera) CrossThreshold();
}

void peerlessBattleCamera::ZoomIn(float amount) const {
  // A smaller size shows less of the map, so zooming in subtracts: size 20, wheel 0.1 and
  // zoomSpeed 8 give 19.2.
  targetCamera->orthographicSize = Clamp(targetCamera->orthographicSize - amount, minSize, maxSize);
}

void peerlessBattleCamera::FollowWheel() const {
  const float wheel = Input::GetAxis(c_WheelAxis);
  if (wheel == 0) return;
  ZoomIn(wheel * zoomSpeed);
  OnSizeChangeFunc(targetCamera->orthographicSize);
}

void peerlessBattleCamera::FollowPinch() {
  const std::optional<FingerPair> fingers = FingerPair::Current();
  if (!fingers) return;
  if (fingers->EitherIs(TouchPhase::Moved)) {
    // The first moved frame has no earlier distance to compare with, so it just records one;
    // otherwise the view would jump.
    if (std::exchange(isPinching, true)) ZoomIn(scaleFactor * (fingers->distance() - m_FingerDistance));
    m_FingerDistance = fingers->distance();
  }
  if (fingers->first.hasEnded() || fingers->second.hasEnded()) isPinching = false;
}

void peerlessBattleCamera::FollowDrag() {
  const auto begin = [this] {
    _startPosition = Input::mousePosition().xy();
    _isDragging = true;
  };
  if (Input::GetMouseButtonDown(0)) {
    begin();
    isTranslation = false;
  }
  if (Input::GetMouseButtonUp(0)) {
    _isDragging = false;
  } else if (_isDragging && Input::GetMouseButton(0) && PanToPointer()) {
    isTranslation = true;
  }

  if (Input::touchCount() != 1) return;
  const TouchPhase phase = Input::GetTouch(0).phase;
  if (phase == TouchPhase::Began) begin();
  if (phase == TouchPhase::Moved && _isDragging) PanToPointer();
}

bool peerlessBattleCamera::PanToPointer() {
  const Vector2 delta = Input::mousePosition().xy() - _startPosition;
  // Up to a tenth of a pixel the start stays where it is, so tiny moves add up until they count.
  if (delta.sqrMagnitude() <= c_SmallestDragSquared) return false;
  Transform& eye = targetCamera->transform();
  // The camera moves against the pointer, so the map seems to stick to it: 100 pixels to the right
  // at a dragSpeed of 0.05 move the camera 5 units to the left.
  const Vector2 wanted = eye.position().xy() - delta * dragSpeed;
  eye.set_position(
      {Clamp(wanted.x, MinPos.x, MaxPos.x), Clamp(wanted.y, MinPos.y, MaxPos.y), eye.position().z});
  _startPosition = Input::mousePosition().xy();
  return true;
}

void peerlessBattleCamera::PickOnTap() const {
  // The release leaves isTranslation set until the next press, which keeps the end of a drag from
  // picking an object.
  if (isTranslation || !Input::GetMouseButtonUp(0)) return;
  if (const Handle<SceneObject> object = ObjectUnderPointer(*targetCamera)) OnClickBackCall(*object);
}

void peerlessBattleCamera::CrossThreshold() {
  // With thresholds 20 and 40 and a minSize of 5, growing to 30 hides object 0 and moves the band
  // to 20; shrinking to 10 then shows it again and puts the band back to 5. A size equal to a
  // threshold crosses nothing.
  const float size = targetCamera->orthographicSize;
  for (int index = 0; index < Count(sizeTriggerList); ++index) {
    const float threshold = sizeTriggerList[index];
    if (size > threshold && threshold > curSizeTriggerPoint) {
      curSizeTriggerPoint = index + 1 == Count(sizeTriggerList) ? maxSize : threshold;
      Log::Info(Format("触发1111:{0}", threshold));
      return SwitchObject(index, false);
    }
    if (size < threshold && threshold <= curSizeTriggerPoint) {
      curSizeTriggerPoint = index == 0 ? minSize : sizeTriggerList[index - 1];
      Log::Info(Format("触发22222:{0}", threshold));
      return SwitchObject(index, true);
    }
  }
}

void peerlessBattleCamera::SwitchObject(int index, bool active) const {
  if (index < Count(setActiveSceneObjects) && setActiveSceneObjects[index])
    setActiveSceneObjects[index]->SetActive(active);
}

}  // namespace waystone
