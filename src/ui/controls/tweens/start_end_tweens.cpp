/*
 * Drives five components that tween position, alpha, rotation or offset, scale, and size from a
 * start to an end value. Enabling plays them when playAutomatically is set, and those with a delay
 * start the tween at once or through a routine or a delayed call. Stop and ResetEx, where present,
 * write the end or start value and kill the tweens on the target. The tweens are found by their
 * target, so no component keeps a pointer to its own.
 */
#include "ui/controls/tweens/start_end_tweens.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace waystone {

namespace {

// The kill goes by target, so it also ends tweens that other code runs on the same rectangle. An
// empty handle is skipped, which lets OnDestroy call this even if waking found no rectangle.
void KillTweensOf(const Handle<RectTransform>& rect) {
  if (rect) Tweens::Kill(*rect);
}

// The curve is used only for animCurve; any other type value falls back to the ease.
TweenPtr Eased(TweenPtr tween, XSimpleMove::EaseType type, const AnimationCurve& curve, Ease ease) {
  return type == XSimpleMove::EaseType::animCurve ? tween->SetEase(curve) : tween->SetEase(ease);
}

}  // namespace

AnimationCurve DefaultTweenCurve() { return AnimationCurve({{0, 0}, {3, 40}}); }

// ---- XSimpleMove

void XSimpleMove::OnWake() { m_transform = transform().asRect(); }

void XSimpleMove::OnEnable() {
  if (playAutomatically) Play(nullptr);
}

void XSimpleMove::OnDestroy() { KillTweensOf(m_transform); }

void XSimpleMove::Play(Callback<void()> onCompleFun) {
  if (!m_transform || !startPos) return;
  ResetEx();
  m_transform->set_anchoredPosition(startPos->anchoredPosition());
  // While it waits, the rectangle stands at the start marker. A delay of 0 or less starts the
  // tween within this call.
  if (delay > 0) {
    StartRoutine(RunAfterDelay(std::move(onCompleFun)));
  } else {
    Run(onCompleFun);
  }
}

Routine XSimpleMove::RunAfterDelay(Callback<void()> onCompleFun) {
  co_await Seconds(delay);
  Run(onCompleFun);
}

void XSimpleMove::Run(const Callback<void()>& onCompleFun) {
  // Checked again because the rectangle or the end marker may have gone during the delay.
  if (!m_transform || !endPos) return;
  TweenPtr tween = TransformTweens::AnchorPosition(*m_transform, endPos->anchoredPosition(), duration);
  tween = Eased(tween, m_easeType, animCurve, m_ease);
  // Without isLoop the move runs once and loopTimes is ignored. With the default of -1 the loop
  // has no end, so the callback is not reached.
  if (isLoop) tween->SetLoops(loopTimes, LoopType::Yoyo);
  if (onCompleFun) tween->OnComplete(onCompleFun);
}

void XSimpleMove::Stop() {
  if (!m_transform || !endPos) return;
  m_transform->set_anchoredPosition(endPos->anchoredPosition());
  KillTweensOf(m_transform);
}

void XSimpleMove::ResetEx() {
  if (!startPos) return;
  if (m_transform) m_transform->set_anchoredPosition(startPos->anchoredPosition());
  KillTweensOf(m_transform);
}

// ---- XAlphaFade

void XAlphaFade::OnWake() {
  m_Group = sceneObject().GetOrAddComponent<CanvasGroup>();
  // The three flags are copied once, on waking; changing the fields later does not reach the
  // group.
  m_Group->set_interactable(interactable);
  m_Group->set_blocksRaycasts(blocksRaycasts);
  m_Group->set_ignoreParentGroups(ignoreParentGroups);
}

void XAlphaFade::OnEnable() {
  if (playAutomatically) Play();
}

void XAlphaFade::Play() {
  if (!m_Group) return;
  // Cancels a Playy that still waits, so several plays within one delay lead to a single fade.
  ResetEx();
  if (delay > 0) {
    CallAfter(delay, {this, &XAlphaFade::Playy});
  } else {
    Playy();
  }
}

void XAlphaFade::Playy() {
  if (!m_Group) return;
  // Only the end alpha is given, so the fade starts from the group's present alpha. Play has set
  // that to alphaTween.x; a direct call to Playy starts from whatever is there.
  const TweenPtr fade = GraphicTweens::Fade(*m_Group, alphaTween.y, duration);
  if (loopTimes != 0) fade->SetLoops(loopTimes, loopType);
  fade->OnComplete({this, &XAlphaFade::OnFadeComplete});
}

void XAlphaFade::OnFadeComplete() {
  // Cleared before the call, so a callback that sets a new one for the next fade does not lose it.
  const Callback<void()> once = std::exchange(onCompleteOnceCall, nullptr);
  once();
}

void XAlphaFade::ResetEx() {
  if (!m_Group) return;
  CancelCalls();
  m_Group->set_alpha(alphaTween.x);
  Tweens::Kill(*m_Group);
}

void XAlphaFade::OnDisable() {
  // The waiting Playy is not a tween on the group, so the kill alone would let it start a fade
  // after hiding.
  CancelCalls();
  if (m_Group) Tweens::Kill(*m_Group);
}

void XAlphaFade::OnDestroy() {
  if (m_Group) Tweens::Kill(*m_Group);
}

// ---- XEffectTween

void XEffectTween::OnWake() {
  // A rectangle set beforehand is kept, so the component can drive one other than its own.
  if (!effectRect) effectRect = transform().asRect();
}

void XEffectTween::OnEnable() {
  if (playAutomatically) Play(nullptr);
}

void XEffectTween::OnDestroy() { KillTweensOf(effectRect); }

void XEffectTween::Play(Callback<void()> onCompleFun) {
  if (!effectRect) return;
  if (delay > 0) {
    StartRoutine(RunAfterDelay(std::move(onCompleFun)));
  } else {
    Run(onCompleFun);
  }
}

Routine XEffectTween::RunAfterDelay(Callback<void()> onCompleFun) {
  co_await Seconds(delay);
  Run(onCompleFun);
}

void XEffectTween::Run(const Callback<void()>& onCompleFun) {
  if (!effectRect) return;
  // Done after the wait, not in Play: an earlier tween runs on through the delay, and the start
  // value is written only now.
  KillTweensOf(effectRect);
  TweenPtr tween;
  if (effectType == EffectType::rock) {
    effectRect->set_localEulerAngles(startVect);
    tween = TransformTweens::LocalRotate(*effectRect, endVect, duration, RotateMode::Fast);
  } else if (effectType == EffectType::translate) {
    effectRect->set_anchoredPosition(startVect.xy());
    tween = TransformTweens::AnchorPosition(*effectRect, endVect.xy(), duration);
  } else {
    // Leaves before the easing below, which would otherwise be applied to an empty tween pointer.
    return;
  }
  Eased(tween, easeType, animCurve, ease)->SetLoops(loops, loopType);
  if (onCompleFun) tween->OnComplete(onCompleFun);
}

void XEffectTween::Stop() {
  if (!effectRect) return;
  // Only the property that this effect drives jumps to its end; the other keeps its value.
  if (effectType == EffectType::rock) effectRect->set_localEulerAngles(endVect);
  if (effectType == EffectType::translate) effectRect->set_anchoredPosition(endVect.xy());
  KillTweensOf(effectRect);
}

// ---- XScaleTween

void XScaleTween::OnWake() { m_Rect = transform().asRect(); }

void XScaleTween::OnEnable() {
  if (playAutomatically) Play();
}

void XScaleTween::OnDestroy() { KillTweensOf(m_Rect); }

void XScaleTween::Play() {
  if (!m_Rect) return;
  ResetEx();
  if (delay > 0) {
    CallAfter(delay, {this, &XScaleTween::DoPlay});
  } else {
    DoPlay();
  }
}

void XScaleTween::DoPlay() {
  if (!m_Rect) return;
  // Play has done this through ResetEx, but DoPlay is public and can be called without it.
  m_Rect->set_localScale(startValue);
  const TweenPtr tween = TransformTweens::Scale(*m_Rect, endValue, duration);
  if (useCustomCurve) {
    tween->SetEase(animationCurve);
  } else {
    tween->SetEase(m_ease);
  }
  tween->SetLoops(loops, loopType);
}

void XScaleTween::Stop() {
  if (!m_Rect) return;
  m_Rect->set_localScale(endValue);
  KillTweensOf(m_Rect);
}

void XScaleTween::ResetEx() {
  // Drops a DoPlay that still waits, so playing again during the delay restarts the wait and does
  // not add a second tween.
  CancelCalls();
  if (!m_Rect) return;
  m_Rect->set_localScale(startValue);
  KillTweensOf(m_Rect);
}

void XScaleTween::SetPivot(float fx, float fy) {
  if (!m_Rect) return;
  const Vector2 size = m_Rect->rect().size();
  // Each part is the size divided by the argument: a width of 200 with fx 400 gives 0.5, with fx
  // 200 it gives 1. Neither argument may be 0.
  m_Rect->set_pivot({size.x / fx, size.y / fy});
}

// ---- XSizeDataTween

void XSizeDataTween::OnWake() { m_Rect = transform().asRect(); }

void XSizeDataTween::OnEnable() {
  if (playAutomatically) Play();
}

void XSizeDataTween::OnDestroy() { KillTweensOf(m_Rect); }

void XSizeDataTween::Play() {
  if (!m_Rect) return;
  // With the default values only the width changes, from 0 to 740, since both heights are 416.
  m_Rect->set_sizeDelta(startValue);
  TransformTweens::SizeDelta(*m_Rect, endValue, duration)->SetEase(m_ease);
}

void XSizeDataTween::Stop() {
  if (!m_Rect) return;
  m_Rect->set_sizeDelta(endValue);
  KillTweensOf(m_Rect);
}

void XSizeDataTween::ResetEx() {
  if (!m_Rect) return;
  m_Rect->set_sizeDelta(startValue);
  KillTweensOf(m_Rect);
}

}  // namespace waystone
