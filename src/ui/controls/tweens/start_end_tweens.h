#pragma once

#include "engine/base/animation_curve.h"
#include "engine/canvas/canvas_group.h"
#include "engine/objects/routine.h"
#include "engine/tween/tween.h"

namespace waystone {

// Components that tween one property of their own object from a start to an end: templates set them
// up, and they play when shown or when asked. Each releases its tweens when destroyed.

/// The default curve of the tweens that can ease by one.
AnimationCurve DefaultTweenCurve();

/// Moves its rectangle from the place of one marker to another's.
class XSimpleMove final : public Component {
 public:
  /// Ease by the number, or by the curve.
  enum class EaseType { tweenEase = 1, animCurve = 2 };

  /// The callback runs when the run completes, after the last loop.
  void Play(Callback<void()> onCompleFun);
  /// Jumps to the end and stops.
  void Stop();
  /// Jumps to the start and stops.
  void ResetEx();

  AnimationCurve animCurve = DefaultTweenCurve();
  EaseType m_easeType = EaseType::tweenEase;
  Ease m_ease = Ease::InOutBack;
  Handle<RectTransform> startPos;
  Handle<RectTransform> endPos;
  float duration = 1;
  float delay = 0;
  Handle<RectTransform> m_transform;
  bool playAutomatically = false;
  bool isLoop = false;
  int loopTimes = -1;
  /// Kept for the scripts: a loop always runs back and forth.
  LoopType loopType = LoopType::Yoyo;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;

  Routine RunAfterDelay(Callback<void()> onCompleFun);
  void Run(const Callback<void()>& onCompleFun);
};

/// Fades the canvas group on its object.
class XAlphaFade final : public Component {
 public:
  void Play();
  /// Back to the start alpha; a pending play is cancelled.
  void ResetEx();
  /// The fade itself, after the delay.
  void Playy();

  bool playAutomatically = false;
  /// From x to y.
  Vector2 alphaTween{1, 1};
  float duration = 1;
  float delay = 0;
  bool interactable = false;
  bool blocksRaycasts = false;
  bool ignoreParentGroups = false;
  LoopType loopType = LoopType::Yoyo;
  int loopTimes = 0;
  /// Runs once, when a fade completes, and is cleared.
  Callback<void()> onCompleteOnceCall;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnFadeComplete();

  Handle<CanvasGroup> m_Group;
};

/// Rocks (local rotation) or translates (anchored position) a rectangle.
class XEffectTween final : public Component {
 public:
  enum class EffectType { rock, translate };

  void Play(Callback<void()> onCompleFun);
  /// Jumps to the end and stops.
  void Stop();

  EffectType effectType = EffectType::rock;
  XSimpleMove::EaseType easeType = XSimpleMove::EaseType::tweenEase;
  AnimationCurve animCurve = DefaultTweenCurve();
  Ease ease = Ease::OutQuad;
  /// Its own rectangle when unset.
  Handle<RectTransform> effectRect;
  float duration = 1;
  float delay = 0;
  int loops = 0;
  LoopType loopType = LoopType::Restart;
  Vector3 startVect;
  Vector3 endVect;
  bool playAutomatically = false;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;

  Routine RunAfterDelay(Callback<void()> onCompleFun);
  void Run(const Callback<void()>& onCompleFun);
};

/// Scales its rectangle. Hiding it jumps to the end, but a play that waits its delay still starts.
class XScaleTween final : public Component {
 public:
  void Play();
  void DoPlay();
  void Stop();
  void ResetEx();
  /// The pivot becomes (width / fx, height / fy) of its size.
  void SetPivot(float fx, float fy);

  Ease m_ease = Ease::InOutBack;
  Vector3 startValue{0.8f, 0.8f, 0.8f};
  Vector3 endValue = Vector3::one;
  float duration = 1;
  float delay = 0;
  int loops = 0;
  LoopType loopType = LoopType::Restart;
  bool playAutomatically = false;
  bool useCustomCurve = false;
  AnimationCurve animationCurve;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;

  Handle<RectTransform> m_Rect;
};

/// Tweens the size of its rectangle; hiding does not stop it.
class XSizeDataTween final : public Component {
 public:
  void Play();
  void Stop();
  void ResetEx();

  Ease m_ease = Ease::InOutBack;
  Vector2 startValue{0, 416};
  Vector2 endValue{740, 416};
  float duration = 1;
  bool playAutomatically = true;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

  Handle<RectTransform> m_Rect;
};

}  // namespace waystone
