#pragma once

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/typewriter.h"

namespace waystone {

/// Makes tweens of any value, and holds all that play. Those made here have no target. One whose getter
/// or setter is bound to a component ends with it. The ease is OutQuad unless another is set.
class Tweens {
 public:
  /// Shows the tween at an eased progress.
  using Step = Callback<void(float)>;

  /// From what `get` gives when the tween begins. For numbers, vectors and colours.
  template <class T>
  static TweenPtr To(std::type_identity_t<Callback<T()>> get, std::type_identity_t<Callback<void(T)>> set,
                     T end, float duration) {
    const auto begin = [get, set, end]() -> Step {
      return [set, start = get(), end](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
    };
    return Custom(duration, begin)->SetLink(OwnerOf(set, get));
  }
  /// Only reports each step.
  static TweenPtr Value(float from, float to, float duration, Callback<void(float)> onValue);
  /// See Typewriter.
  static TweenPtr Text(Callback<std::string()> get, Callback<void(std::string)> set, std::string end,
                       float duration, Typewriter::Options options = {});
  /// `begin` is called after the delay: it reads the start values and returns the step.
  static TweenPtr Custom(float duration, Callback<Step()> begin);
  /// The call is its completion callback.
  static TweenPtr DelayedCall(float delay, Callback<void()> call, bool ignoreTimeScale = false);
  static Sequence::Ptr NewSequence();

  // Both return how many they killed. Tweens that the callbacks start meanwhile are spared.
  static int Kill(Handle<Object> target, bool complete = false);
  static int KillAll(bool complete = false);
  static void Pause(Handle<Object> target);
  static void Play(Handle<Object> target);
  static bool IsTweening(Handle<Object> target) { return !Of(target).empty(); }
  /// Those that have not ended, oldest first.
  static std::vector<TweenPtr> active();

  /// Advances the tweens of the Manual phase.
  static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

 private:
  static Handle<Object> OwnerOf(const CallbackBase& first, const CallbackBase& second);
  static std::vector<TweenPtr> Of(Handle<Object> target);
  static int KillEach(const std::vector<TweenPtr>& tweens, bool complete);
  static void Enlist(TweenPtr tween);
  static void JoinFrame();
  static void Advance(UpdatePhase phase, float deltaTime, float unscaledDeltaTime);
};

}  // namespace waystone
