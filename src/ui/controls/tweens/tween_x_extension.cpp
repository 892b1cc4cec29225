/*
 * Builds tweens for rich text, single Euler angles and timed activation out of the engine's
 * general ones. The six rotate methods differ only in the axis and in whether the starting angles
 * are read from the world or the local rotation; RotateAxis does the work for them.
 */
#include "ui/controls/tweens/tween_x_extension.h"

namespace waystone {
namespace {

// The angles come by value, so only a copy is changed. With (10, 20, 30), axis 2 and end 90 the
// tween aims at (10, 20, 90); the other two angles are fixed as they were read when the tween was
// made.
TweenPtr RotateAxis(Transform& target, Vector3 angles, int axis, float end, float duration, RotateMode mode) {
  angles[axis] = end;
  return TransformTweens::Rotate(target, angles, duration, mode);
}

}  // namespace

TweenPtr TweenXExtension::TweenText(XRichText& target, std::string endValue, float duration,
                                    bool richTextEnabled, ScrambleMode scrambleMode,
                                    std::string scrambleChars) {
  // The tween sees only a getter and a setter, so the text is named as its target for kills by
  // object to find it.
  return Tweens::Text({&target, &XRichText::text}, {&target, &XRichText::set_text}, std::move(endValue),
                      duration, {richTextEnabled, scrambleMode, std::move(scrambleChars)})
      ->SetTarget(target);
}

void TweenXExtension::TweenFloatText(Handle<XRichText> tweenText, float from, float to, float duration,
                                     Callback<void()> action) {
  if (!tweenText) return;
  Tweens::Kill(tweenText);
  // The lambda uses the handle without a test and relies on SetLink below, which ties the tween to
  // the life of the text. The fraction is dropped: 7.9 shows as 7.
  const auto show = [tweenText](float value) { tweenText->set_text(ToText(Truncate<int64_t>(value))); };
  Tweens::Value(from, to, duration, show)->SetLink(tweenText)->OnComplete(std::move(action));
}

TweenPtr TweenXExtension::TweenRotateX(Transform& target, float endValue, float duration, RotateMode mode) {
  return RotateAxis(target, target.eulerAngles(), 0, endValue, duration, mode);
}

TweenPtr TweenXExtension::TweenRotateY(Transform& target, float endValue, float duration, RotateMode mode) {
  return RotateAxis(target, target.eulerAngles(), 1, endValue, duration, mode);
}

TweenPtr TweenXExtension::TweenRotateZ(Transform& target, float endValue, float duration, RotateMode mode) {
  return RotateAxis(target, target.eulerAngles(), 2, endValue, duration, mode);
}

TweenPtr TweenXExtension::TweenLocalRotateX(Transform& target, float endValue, float duration,
                                            RotateMode mode) {
  return RotateAxis(target, target.localEulerAngles(), 0, endValue, duration, mode);
}

TweenPtr TweenXExtension::TweenLocalRotateY(Transform& target, float endValue, float duration,
                                            RotateMode mode) {
  return RotateAxis(target, target.localEulerAngles(), 1, endValue, duration, mode);
}

TweenPtr TweenXExtension::TweenLocalRotateZ(Transform& target, float endValue, float duration,
                                            RotateMode mode) {
  return RotateAxis(target, target.localEulerAngles(), 2, endValue, duration, mode);
}

TweenPtr TweenXExtension::TweenSetActive(SceneObject& target, bool value, float duration) {
  // The object may be destroyed during the delay, so a handle is captured and tested when the call
  // fires.
  return Tweens::DelayedCall(duration, [object = Handle<SceneObject>(target), value] {
    if (object) object->SetActive(value);
  });
}

}  // namespace waystone
