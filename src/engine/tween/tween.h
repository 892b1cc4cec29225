#pragma once

#include <memory>

#include "engine/base/animation_curve.h"
#include "engine/reflect/callback.h"
#include "engine/tween/ease.h"

namespace waystone {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

/// Incremental goes on from where the loop before ended; a sequence restarts instead.
enum class LoopType { Restart, Yoyo, Incremental };
/// Normal is after the updates and routines, Late after the late updates, Manual in Tweens::ManualUpdate.
enum class UpdatePhase { Normal, Late, Fixed, Manual };

/// A change over time, made by Tweens, TransformTweens or GraphicTweens. It plays by itself, whether or
/// not anyone keeps it, and ends for good when it completes or is killed; using it after that does nothing.
/// When its target or what it animates is destroyed, it ends without any callback. Main thread only.
///
///     TransformTweens::Scale(icon, Vector3::one, 0.2f)->SetEase(Ease::OutBack)->OnComplete({this,
///     &Shop::Open});
///
/// Callbacks may start and kill any tween. An error in one is logged; one in a setter also kills the tween.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(const Tween&) = delete;
  virtual ~Tween() = default;

  // Settings, which return the tween.
  TweenPtr SetEase(Ease ease);
  /// The curve is stretched so that its last key falls on the end.
  TweenPtr SetEase(AnimationCurve curve);
  /// Once, before the first loop. The start value is read after it.
  TweenPtr SetDelay(float seconds);
  /// Negative is without end; 0 plays once, as 1 does.
  TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
  TweenPtr SetUpdate(UpdatePhase phase, bool ignoreTimeScale = false);
  /// The object under which Tweens::Kill finds it.
  TweenPtr SetTarget(Handle<Object> target);
  /// An object that it ends with, without being found under it.
  TweenPtr SetLink(Handle<Object> object);

  // Each replaces the callback before it.
  TweenPtr OnStart(Callback<void()> callback) { return Set(m_Callbacks.start, std::move(callback)); }
  TweenPtr OnUpdate(Callback<void()> callback) { return Set(m_Callbacks.update, std::move(callback)); }
  /// After each loop; once in a frame that passes several.
  TweenPtr OnStepComplete(Callback<void()> callback) { return Set(m_Callbacks.step, std::move(callback)); }
  TweenPtr OnComplete(Callback<void()> callback) { return Set(m_Callbacks.complete, std::move(callback)); }
  /// Also after it has completed.
  TweenPtr OnKill(Callback<void()> callback) { return Set(m_Callbacks.kill, std::move(callback)); }

  void Pause() { m_IsPaused = true; }
  void Play() { m_IsPaused = false; }
  /// With `complete` it first jumps to its end and completes, if it has an end.
  void Kill(bool complete = false);

  /// It has not ended.
  bool isActive() const { return m_IsActive && !hasLostItsObject(); }
  bool isPlaying() const { return isActive() && !m_IsPaused; }
  bool isComplete() const { return m_IsComplete; }
  Handle<Object> target() const { return m_Target; }
  /// Of one loop.
  float duration() const { return m_Duration; }
  /// With the delay and all loops.
  float totalDuration() const { return m_Delay + static_cast<float>(playTime()); }

 protected:
  Tween(float duration, Ease ease);

  /// Reads the start values.
  virtual void Begin() {}
  /// `progress` is eased, and beyond 1 in the later loops of an incremental tween.
  virtual void Show(float progress) = 0;
  /// A loop was left at `progress`; with `restarts` the next one begins afresh.
  virtual void LeaveLoop(float /*progress*/, bool /*restarts*/) {}
  /// It has ended: lets go of what it holds.
  virtual void Release() = 0;
  virtual bool hasLostItsObject() const;

 private:
  friend class Sequence;
  friend class Tweens;

  struct Callbacks {
    Callback<void()> start, update, step, complete, kill;
  };
  static constexpr double c_BeforeStart = -1;

  TweenPtr Set(Callback<void()>& slot, Callback<void()> callback);
  void RequireOwnTiming() const;
  double playTime() const;
  /// Lets time pass for a tween that is in no sequence.
  void Advance(float seconds);
  /// Goes to a time, counted from the beginning of the delay, in either direction.
  void Seek(double time);
  void ShowPosition();
  float ProgressAt(int64_t loop, float fraction) const;
  void ReportCompletion();
  void End();

  float m_Duration;
  float m_Delay = 0;
  Ease m_Ease;
  AnimationCurve m_Curve;
  int m_Loops = 1;
  LoopType m_LoopType = LoopType::Restart;
  UpdatePhase m_Phase = UpdatePhase::Normal;
  bool m_IgnoresTimeScale = false;
  Handle<Object> m_Target, m_Link;
  Callbacks m_Callbacks;

  double m_Clock = 0;
  /// The time after the delay that it shows.
  double m_Position = c_BeforeStart;
  int64_t m_Loop = 0;
  bool m_IsActive = true;
  bool m_IsPaused = false;
  bool m_HasBegun = false;
  bool m_IsComplete = false;
  bool m_IsInSequence = false;
};

}  // namespace waystone
