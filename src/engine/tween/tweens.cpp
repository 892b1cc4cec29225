/*
 * Makes tweens, keeps them in one shared list so that they play without a handle, and advances
 * that list from the frame's phases. The makers end in Enlist, and the first tween hooks the list
 * into the frame. A pass steps the tweens of its own phase and then drops those that have ended,
 * so in between the list may hold some that are over, and lookups filter by isActive. Callbacks
 * can start or kill tweens, so kills run on a copy and a pass erases nothing until its loop is
 * done.
 */
#include "engine/tween/tweens.h"

#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

class SteppedTween final : public Tween {
 public:
  SteppedTween(float duration, Callback<Tweens::Step()> begin)
      : Tween(duration, Ease::OutQuad), m_Begin(std::move(begin)) {}

 private:
  void Begin() override { m_Step = m_Begin(); }
  void Show(float progress) override { m_Step(progress); }
  // Drops the captures too, so a TweenPtr kept after the end does not keep alive what they hold.
  void Release() override {
    m_Begin = nullptr;
    m_Step = nullptr;
  }

  Callback<Tweens::Step()> m_Begin;
  Tweens::Step m_Step;
};

struct Playing {
  /// Those that have ended stay until the next pass.
  std::vector<TweenPtr> tweens;
  bool hasJoinedFrame = false;
  bool isAdvancing = false;
};

Playing& ThePlaying() {
  static Playing playing;
  return playing;
}

}  // namespace

// The first with an owner wins. Callers pass the setter first, so when getter and setter belong to
// different components, the tween is linked to the setter's.
Handle<Object> Tweens::OwnerOf(const CallbackBase& first, const CallbackBase& second) {
  for (const CallbackTarget* function : {first.target(), second.target()}) {
    if (function && function->owner.instanceId() != 0) return function->owner;
  }
  return nullptr;
}

TweenPtr Tweens::Value(float from, float to, float duration, Callback<void(float)> onValue) {
  return To([from] { return from; }, std::move(onValue), to, duration);
}

TweenPtr Tweens::Text(Callback<std::string()> get, Callback<void(std::string)> set, std::string end,
                      float duration, Typewriter::Options options) {
  // Captures by value, as it runs after Text has returned. The old text is read once here; each
  // step then only asks the typewriter.
  const auto begin = [=]() -> Step {
    return [set, typewriter = Typewriter(get(), end, options)](float t) { set(typewriter.TextAt(t)); };
  };
  return Custom(duration, begin)->SetLink(OwnerOf(set, get));
}

TweenPtr Tweens::Custom(float duration, Callback<Step()> begin) {
  const auto tween = std::make_shared<SteppedTween>(duration, std::move(begin));
  Enlist(tween);
  return tween;
}

// The wait is the tween's duration, not its delay, so killing it with `complete` makes the call
// early.
TweenPtr Tweens::DelayedCall(float delay, Callback<void()> call, bool ignoreTimeScale) {
  return Custom(delay, nullptr)->SetUpdate(UpdatePhase::Normal, ignoreTimeScale)->OnComplete(std::move(call));
}

Sequence::Ptr Tweens::NewSequence() {
  const Sequence::Ptr sequence(new Sequence);
  Enlist(sequence);
  return sequence;
}

std::vector<TweenPtr> Tweens::active() {
  std::vector<TweenPtr> tweens = ThePlaying().tweens;
  std::erase_if(tweens, [](const TweenPtr& tween) { return !tween->isActive(); });
  return tweens;
}

std::vector<TweenPtr> Tweens::Of(Handle<Object> target) {
  std::vector<TweenPtr> found;
  for (const TweenPtr& tween : ThePlaying().tweens) {
    // An empty target must find nothing, or it would match the tweens that have none.
    if (target && tween->target() == target && tween->isActive()) found.push_back(tween);
  }
  return found;
}

int Tweens::KillEach(const std::vector<TweenPtr>& tweens, bool complete) {
  for (const TweenPtr& tween : tweens) tween->Kill(complete);
  return Count(tweens);
}

namespace {

/// Lists of tweens to kill, kept with their memory: a kill in a steady frame allocates nothing. A
/// completion callback may kill again while a list is in use, so each kill borrows one of its own.
class KillList {
 public:
  KillList() {
    if (!Spare().empty()) {
      m_Tweens = std::move(Spare().back());
      Spare().pop_back();
    }
  }
  KillList(const KillList&) = delete;
  ~KillList() {
    m_Tweens.clear();
    // Cleared, but with its capacity. A kill inside another's callback needs a second list, so
    // there come to be as many spares as kills were ever nested.
    Spare().push_back(std::move(m_Tweens));
  }
  std::vector<TweenPtr>& tweens() { return m_Tweens; }

 private:
  static std::vector<std::vector<TweenPtr>>& Spare() {
    static std::vector<std::vector<TweenPtr>> spare;
    return spare;
  }

  std::vector<TweenPtr> m_Tweens;
};

}  // namespace

int Tweens::Kill(Handle<Object> target, bool complete) {
  if (!target) return 0;
  KillList list;
  // Collected first, since a completion callback may add to the playing list and move its storage
  // under the loop.
  for (const TweenPtr& tween : ThePlaying().tweens) {
    if (tween->target() == target && tween->isActive()) list.tweens().push_back(tween);
  }
  for (const TweenPtr& tween : list.tweens()) tween->Kill(complete);
  return Count(list.tweens());
}
int Tweens::KillAll(bool complete) { return KillEach(active(), complete); }

void Tweens::Pause(Handle<Object> target) {
  for (const TweenPtr& tween : Of(target)) tween->Pause();
}

void Tweens::Play(Handle<Object> target) {
  for (const TweenPtr& tween : Of(target)) tween->Play();
}

void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  // A pass inside a pass would erase from the list that the outer one still walks by index.
  if (ThePlaying().isAdvancing) throw Error("tweens cannot be advanced from inside a tween");
  Advance(UpdatePhase::Manual, deltaTime, unscaledDeltaTime);
}

void Tweens::Enlist(TweenPtr tween) {
  if (!std::exchange(ThePlaying().hasJoinedFrame, true)) JoinFrame();
  ThePlaying().tweens.push_back(std::move(tween));
}

void Tweens::JoinFrame() {
  Frame::On(Phase::Tweens).Add([] {
    Advance(UpdatePhase::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
  });
  Frame::On(Phase::LateUpdate).Add([] {
    Advance(UpdatePhase::Late, Time::deltaTime(), Time::unscaledDeltaTime());
  });
  Frame::On(Phase::FixedUpdate).Add([] {
    // Dividing undoes the time scale: a delta of 0.02 at a scale of 0.5 is 0.04 unscaled.
    Advance(UpdatePhase::Fixed, Time::deltaTime(), Time::deltaTime() / Time::timeScale());
  });
  Frame::AtExit([] {
    // All callbacks go before the first tween ends, so that no OnKill runs during exit.
    for (const TweenPtr& tween : ThePlaying().tweens) tween->m_Callbacks = {};
    for (const TweenPtr& tween : std::exchange(ThePlaying().tweens, {})) tween->End();
  });
}

void Tweens::Advance(UpdatePhase phase, float deltaTime, float unscaledDeltaTime) {
  Playing& playing = ThePlaying();
  playing.isAdvancing = true;
  // Those that callbacks start wait for the next pass.
  for (size_t i = 0, count = playing.tweens.size(); i < count; ++i) {
    // Stays valid when a callback grows the list: only the pointers move, not the tween.
    Tween& tween = *playing.tweens[i];
    if (tween.m_Phase != phase || tween.m_IsInSequence) continue;
    // Comes before the pause check, so that a paused tween whose object is gone ends as well.
    if (!tween.isActive()) {
      tween.End();
    } else if (!tween.m_IsPaused) {
      tween.Advance(tween.m_IgnoresTimeScale ? unscaledDeltaTime : deltaTime);
    }
  }
  playing.isAdvancing = false;
  std::erase_if(playing.tweens, [](const TweenPtr& tween) { return !tween->m_IsActive; });
}

}  // namespace waystone
