/*
 * Carries one drag from its begin through its steps to its end. The begin lends the animator to
 * the spring bones, records the angles to return to and picks the drawing under the pointer. Each
 * step then runs a single mode, tested in the order head, Y, move, plain turn. The end takes the
 * animator back, drops the drawing and may start the turn back, during which isRestoreEnd is false
 * until the tween completes.
 */
#include "ui/controls/touch/xtouch_rot_target.h"

#include "core/logging/xlogger.h"
#include "engine/animation/animator.h"
#include "engine/animation/spring_bone.h"
#include "engine/base/quaternion.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/objects/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "ui/controls/touch/drawn_avatar.h"

namespace waystone {
namespace {

DrawnAvatar* AsDrawn(const Handle<Component>& component) {
  return component ? dynamic_cast<DrawnAvatar*>(component.Get()) : nullptr;
}

}  // namespace

DrawnAvatar* XTouchRotTarget::drawing() const { return AsDrawn(curDrawAvatar); }

void XTouchRotTarget::OnBeginDrag(PointerEventData& event) {
  LendAnimatorToSprings(true);
  // Outside the move mode, taking angles while the turn back runs would make a half-turned pose
  // the new start.
  if (!(isRestore && isRestoreEnd) && !isUIMove) return;
  TakeStartAngles();
  if (isUIMove) PickDrawnAvatar(event);
}

void XTouchRotTarget::LendAnimatorToSprings(bool isLent) const {
  if (!target) return;
  // Taking the animator back writes an empty handle to the same springs.
  const Handle<Animator> animator = isLent ? target->GetComponentInChildren<Animator>() : nullptr;
  for (const Handle<SpringBone>& spring : target->GetComponentsInChildren<SpringBone>())
    spring->dragAnimator = animator;
}

void XTouchRotTarget::TakeStartAngles() {
  if (!target) return;
  defualtEuler = target->eulerAngles();
  const float angle = defualtEuler.y;
  rangeRotLeft = angle - rangeRot;
  rangeRotRight = angle + rangeRot;
  // Limits are brought back into one turn. With rangeRot 30, a start at 350 gives 320 and 380,
  // which becomes 20; a start at 10 gives -20, which becomes 340, and 40.
  if (angle > 180 && rangeRotRight > 360) rangeRotRight -= 360;
  if (angle <= 180 && rangeRotLeft < 0) rangeRotLeft += 360;
}

void XTouchRotTarget::PickDrawnAvatar(const PointerEventData& event) {
  for (const Handle<Component>& candidate : UIDrawsAvatar) {
    const DrawnAvatar* avatar = AsDrawn(candidate);
    const Handle<RectTransform> area = avatar ? avatar->dragArea() : nullptr;
    if (area && RectUtility::ContainsScreenPoint(*area, event.position, event.enterEventCamera())) {
      curDrawAvatar = candidate;
      return;
    }
  }
}

void XTouchRotTarget::OnDrag(PointerEventData& event) {
  if (!target || (isRestore && !isRestoreEnd && !isUIMove)) return;
  if (isHeadRotate) {
    TurnHead(event.delta);
  } else if (isRotateY) {
    TurnAboutY(event.delta);
  } else if (isUIMove) {
    MoveDrawing(event);
  } else {
    TransformTweens::LocalRotate(*target, {0, -event.delta.x * speed, 0}, time, RotateMode::LocalAxisAdd)
        ->SetEase(ease);
  }
}

void XTouchRotTarget::TurnHead(Vector2 delta) {
  // Wrapped before headAngles is built from it, so both ends of the blend shift together.
  if (headRotate.y < -360) headRotate.y += 360;
  if (headRotate.y > 360) headRotate.y -= 360;
  headAngles = {headRotate.x + delta.y * time, headRotate.y + delta.x * time, headRotate.z};
  // Covers only part of the way in each step: speed 5 and a frame of 0.02 s give a tenth.
  headRotate = Slerp(headRotate, headAngles, speed * Time::deltaTime());
  // std::clamp needs its low bound first, so the two bounds may be given in either order.
  headRotate.x = std::clamp(headRotate.x, std::min(DownBound, UpBound), std::max(DownBound, UpBound));
  TransformTweens::LocalRotate(*target, headRotate, time, RotateMode::Fast)->SetEase(ease);
}

void XTouchRotTarget::TurnAboutY(Vector2 delta) const {
  const float angle = target->eulerAngles().y;
  if (rangeRot > 0) {
    // Each limit is tested on its own half of the circle, for a range that spans 0. With limits
    // 320 and 20, a drag to the right stops below 320 and one to the left above 20, while the
    // opposite drag still leads back.
    const bool pastLeft = delta.x > 0 && angle > 180 && angle < rangeRotLeft;
    const bool pastRight = delta.x < 0 && angle < 180 && angle > rangeRotRight;
    if (pastLeft || pastRight) return;
  }
  target->Rotate({0, -delta.x * speed, 0}, Space::Self);
}

void XTouchRotTarget::MoveDrawing(const PointerEventData& event) {
  const DrawnAvatar* avatar = drawing();
  const Handle<RectTransform> area = avatar ? avatar->dragArea() : nullptr;
  if (!area) return;
  if (const auto point =
          RectUtility::ScreenPointToWorldPoint(*area, event.position, event.enterEventCamera())) {
    pos = *point;
    area->set_position(pos);
  }
}

void XTouchRotTarget::OnEndDrag(PointerEventData& event) {
  LendAnimatorToSprings(false);
  if (isUIMove && curDrawAvatar) DropDrawing(event);
  if (isRestore && isRestoreEnd && target) {
    isRestoreEnd = false;
    TransformTweens::Rotate(*target, defualtEuler, c_RestoreSeconds, RotateMode::Fast)
        ->SetEase(ease)
        ->OnComplete({this, &XTouchRotTarget::RestoreEnded});
  }
}

void XTouchRotTarget::DropDrawing(const PointerEventData& event) {
  DrawnAvatar* avatar = drawing();
  // Cleared before anything can return, so the next drag does not start with this drawing.
  curDrawAvatar = nullptr;
  if (avatar == nullptr) return;
  // The areas are copied: a listener may change them.
  const std::vector<Handle<RectTransform>> areas = avatar->dropAreas();
  for (size_t i = 0; i < areas.size(); ++i) {
    if (!areas[i] || !RectUtility::ContainsScreenPoint(*areas[i], event.position, event.enterEventCamera()))
      continue;
    try {
      // Areas are numbered from 1 and only the first hit is reported. An exception from a listener
      // is logged, so the drawing still goes back to its place below.
      avatar->dropEvent().Invoke(static_cast<int>(i + 1));
    } catch (const std::exception& error) {
      XLogger::ERROR(error.what());
    }
    break;
  }
  if (const Handle<RectTransform> area = avatar->dragArea()) area->set_localPosition(Vector3::zero);
}

void XTouchRotTarget::SetHeadRotate(float pUp, float pDown, float pTimes, float pSpeed) {
  // The caller sets isHeadRotate first. Call this once on entering head mode, as a second call
  // would save the head settings over the old ones.
  if (!isHeadRotate) {
    speed = oldSpeed;
    ease = oldEase;
    time = oldTime;
    return;
  }
  oldEase = ease;
  oldSpeed = speed;
  oldTime = time;
  UpBound = pUp;
  DownBound = pDown;
  time = pTimes;
  speed = pSpeed;
  ease = Ease::Unset;
  headRotate = Vector3::zero;
}

}  // namespace waystone
