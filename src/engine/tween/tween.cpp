/*
 * Runs one tween through its life. Advance adds frame time to a clock and passes it to Seek, which
 * works out the position, has ShowPosition apply the value and then reports update, step and
 * completion. A sequence calls Seek on its entries directly, forwards or backwards, so reaching
 * the end does not by itself end a tween: Advance or Kill does that through End. Callbacks may
 * kill or seek the tween, so the active state is checked again after them.
 */
#include "engine/tween/tween.h"

#include "engine/base/math.h"

namespace waystone {
namespace {

/// Frame times that add up to a duration but for rounding count as all of it.
constexpr double c_TimeTolerance = 1e-5;

/// Negative times, and NaN, are none.
float ValidTime(float seconds) {
  return seconds > 0 ? std::min(seconds, std::numeric_limits<float>::max()) : 0;
}

// An id without an object means there was one once; a handle that was never set does not count as
// lost.
bool WasDestroyed(const Handle<Object>& object) { return object.instanceId() != 0 && !object; }

}  // namespace

Tween::Tween(float duration, Ease ease) : m_Duration(ValidTime(duration)), m_Ease(ease) {}

TweenPtr Tween::SetEase(Ease ease) {
  m_Ease = ease;
  return shared_from_this();
}

TweenPtr Tween::SetEase(AnimationCurve curve) {
  m_Curve = std::move(curve);
  return SetEase(Ease::Custom);
}

TweenPtr Tween::SetDelay(float seconds) {
  RequireOwnTiming();
  // Once the tween has begun, a new delay is ignored.
  if (!m_HasBegun) m_Delay = ValidTime(seconds);
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
  RequireOwnTiming();
  // No loops counts as one, and a negative count plays without end.
  m_Loops = count == 0 ? 1 : count;
  m_LoopType = type;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(UpdatePhase phase, bool ignoreTimeScale) {
  m_Phase = phase;
  m_IgnoresTimeScale = ignoreTimeScale;
  return shared_from_this();
}

TweenPtr Tween::SetTarget(Handle<Object> target) {
  m_Target = target;
  return shared_from_this();
}

TweenPtr Tween::SetLink(Handle<Object> object) {
  m_Link = object;
  return shared_from_this();
}

TweenPtr Tween::Set(Callback<void()>& slot, Callback<void()> callback) {
  // After the end a callback is dropped, since End has already let go of the others.
  if (m_IsActive) slot = std::move(callback);
  return shared_from_this();
}

void Tween::RequireOwnTiming() const {
  if (m_IsInSequence) throw Error("the timing of a tween is fixed once it is in a sequence");
}

bool Tween::hasLostItsObject() const { return WasDestroyed(m_Target) || WasDestroyed(m_Link); }

double Tween::playTime() const {
  return m_Loops < 0 ? c_Infinity : static_cast<double>(m_Duration) * m_Loops;
}

void Tween::Advance(float seconds) {
  m_Clock += ValidTime(seconds);
  Seek(m_Clock);
  if (m_IsComplete) End();
}

void Tween::Kill(bool complete) {
  // Keeps the tween alive, as ending it may release the last other owner.
  const TweenPtr alive = shared_from_this();
  if (complete && m_Loops > 0) {
    Seek(c_Infinity);
    ReportCompletion();  // for a kill from inside the last update, which Seek has been through already
  }
  End();
}

void Tween::Seek(double time) {
  double position = time - m_Delay;
  if (position < -c_TimeTolerance) {
    position = c_BeforeStart;
  } else {
    // A position within the tolerance of the end is set to exactly the end, so the equality tests
    // below can rely on it.
    position = position + c_TimeTolerance >= playTime() ? playTime() : std::max(position, 0.0);
  }
  if (!isActive() || std::exchange(m_Position, position) == position) return;
  // Going back from the end lets the tween complete again.
  if (position < playTime()) m_IsComplete = false;

  const int64_t loopBefore = m_Loop;
  if (!Guarded([this] { ShowPosition(); })) return End();
  if (isActive()) Guarded(m_Callbacks.update);
  // Passing several loops in one go reports one step.
  if (isActive() && (m_Loop > loopBefore || position == playTime())) Guarded(m_Callbacks.step);
  if (m_Position == playTime()) ReportCompletion();
}

void Tween::ShowPosition() {
  if (!std::exchange(m_HasBegun, true)) {
    Begin();
    Guarded(m_Callbacks.start);
    if (!isActive()) return;
  }
  int64_t loop = 0;
  float fraction = m_Position == c_BeforeStart ? 0 : 1;
  // The end belongs to the last loop: 3 loops of 2 s at 6 s show loop 2 in full, not loop 3 at its
  // start. At 5 s the division gives 2.5, so loop 2, halfway.
  if (m_Position == playTime()) {
    loop = m_Loops - 1;
  } else if (m_Position != c_BeforeStart && m_Duration > 0) {
    double whole = 0;
    fraction = static_cast<float>(std::modf(m_Position / m_Duration, &whole));
    loop = Truncate<int64_t>(whole);
  }
  if (const int64_t left = std::exchange(m_Loop, loop); loop > left) {
    LeaveLoop(ProgressAt(left, 1), m_LoopType != LoopType::Yoyo);
  }
  if (isActive()) Show(ProgressAt(loop, fraction));
}

float Tween::ProgressAt(int64_t loop, float fraction) const {
  // Odd loops run backwards, and turning the time round before easing makes the way back retrace
  // the way out.
  if (m_LoopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  const bool hasCurve = m_Ease == Ease::Custom && m_Curve.length() > 0;
  // The fraction is stretched to the last key: with that key at 2, halfway is read at 1. Custom
  // without keys falls to Eased.
  const float eased =
      hasCurve ? m_Curve.Evaluate(fraction * m_Curve.keys().back().time) : Eased(m_Ease, fraction);
  return m_LoopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
}

void Tween::ReportCompletion() {
  if (isActive() && !std::exchange(m_IsComplete, true)) Guarded(m_Callbacks.complete);
}

void Tween::End() {
  // Asked before the flag is cleared; clearing it first makes a nested End return at once.
  const bool isHeard = isActive();
  if (!std::exchange(m_IsActive, false)) return;
  // A script's callbacks often hold the tween itself, so they must not outlast its play.
  const Callbacks callbacks = std::exchange(m_Callbacks, {});
  Release();
  if (isHeard) Guarded(callbacks.kill);
}

}  // namespace waystone
