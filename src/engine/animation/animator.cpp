/*
 * Runs a state machine of clips for each enabled animator and poses its objects with the outcome.
 * UpdateAll walks the enabled list once a pass: each animator binds to its controller if needed,
 * advances its time, which raises events and may take a transition, and then hands one or two
 * weighted clips to its AnimationPose. Play, the cross-fades and transitions all meet in Start,
 * which sets the current state, the next one and the fade between them. Event handlers run in the
 * middle of this and may change the controller, so the binding is tested again after each point
 * where they can run.
 */
#include "engine/animation/animator.h"

#include <set>

#include "engine/animation/phases.h"
#include "engine/base/log.h"
#include "engine/objects/held_pointer.h"
#include "engine/objects/time.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {
namespace {

/// An enabled animator, and the animator itself for as long as no object is destroyed: a pass over
/// many reads it here, one after another, instead of looking each up in the object table.
struct Enlisted {
  Handle<Animator> animator;
  HeldPointer<Animator> held;

  Animator* Get() const { return held.Get(animator); }
};

/// Null where one was disabled during the pass; closed up after it.
std::vector<Enlisted> s_Enabled;

// The set is shared by all animators, so a hash that is missing in many of them is reported once
// for each kind of thing looked up.
void WarnOnce(int hash, std::string_view what) {
  static std::set<std::pair<int, std::string>> s_Warned;
  if (s_Warned.emplace(hash, what).second)
    Log::Warning(Format("Animator: there is no {0} of hash {1}", what, hash));
}

/// Whether a time that went from `before` to `after` laps, as a part of the clip, passed `mark`:
/// once a lap for a mark below 1, once for a later one.
bool Passes(float before, float after, float mark, bool loops) {
  if (!loops || mark >= 1) return before < mark && after >= mark;
  // The first passing of the mark strictly after `before`: from 1.3 with a mark of 0.9 it is 0.9 +
  // 1 = 1.9, so a step to 2.1 passes it. From 0.9 itself it is 1.9 as well, so a step that ended
  // on the mark does not count twice.
  const float next = mark + std::max(0.0f, std::floor(before - mark) + 1);
  return next <= after;
}

/// Holds a flag up for as long as it lives.
class Raised {
 public:
  // Clearing in the destructor covers the early returns of Advance and an exception from a
  // handler; a flag left up would stop the animator for good.
  explicit Raised(bool& flag) : m_Flag(flag) { m_Flag = true; }
  ~Raised() { m_Flag = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& m_Flag;
};

}  // namespace

// Animators lie apart on the heap, each with its pose's buffers apart again: the walk asks for the
// animator two ahead and for the buffers of the next, so that neither is waited for when its turn comes.
void Animator::UpdateAll() {
  // Goes by index and reads the size each time, because an animator enabled during the pass is
  // added to the list, which may move it. Such an animator still gets its turn in this pass.
  for (size_t i = 0; i < s_Enabled.size(); ++i) {
    for (const int stage : {0, 1}) {
      // Stage 0 looks two ahead and stage 1 one ahead, so an animator has been asked for a turn
      // earlier when stage 1 reads its pose.
      if (const size_t ahead = i + 2 - static_cast<size_t>(stage); ahead < s_Enabled.size()) {
        if (const Animator* next = s_Enabled[ahead].Get()) next->Prefetch(stage);
      }
    }
    Animator* animator = s_Enabled[i].Get();
    if (!animator) continue;
    Guarded([&] {
      const float seconds = animator->updateMode == AnimatorUpdateMode::UnscaledTime
                                ? Time::unscaledDeltaTime()
                                : Time::deltaTime();
      // Tried at each turn while unbound, so an animator whose controller arrives or changes later
      // starts by itself.
      if (!animator->IsBound()) animator->Initialize();
      if (!animator->m_IsInitialized) return;
      // Out of sight, CullCompletely stops time as well. The remaining mode lets time, events and
      // transitions go on and leaves out only the writing of the pose.
      const bool isSeen = animator->cullingMode == AnimatorCullingMode::AlwaysAnimate || animator->IsSeen();
      if (!isSeen && animator->cullingMode == AnimatorCullingMode::CullCompletely) return;
      animator->Advance(seconds * animator->speed);
      // An event handler may have taken its controller away.
      if (isSeen && animator->IsBound()) animator->Pose();
    });
  }
  std::erase_if(s_Enabled, [](const Enlisted& each) { return !each.Get(); });
}

void Animator::Prefetch(int stage) const {
  if (stage == 0) return PrefetchBytes(this, sizeof(Animator));
  if (m_Pose) m_Pose->Prefetch();
}

void Animator::OnEnable() {
  HookAnimationPhases();
  s_Enabled.push_back({this, {}});
}

void Animator::OnDisable() {
  const Handle<Animator> self(this);
  for (Enlisted& each : s_Enabled) {
    // Cleared instead of erased, since this can happen while UpdateAll is walking the list by
    // index.
    if (each.animator == self) each.animator = nullptr;
  }
  // When the state is kept, the next Initialize finds the animator not fresh and goes on with its
  // values, state and time; otherwise it begins from the defaults.
  if (!keepAnimatorStateOnDisable) Reset();
  m_IsInitialized = false;
}

void Animator::set_runtimeAnimatorController(Ref<RuntimeAnimatorController> controller) {
  m_Controller = std::move(controller);
  // Parameters and states of the old controller mean nothing in the new one; Reset marks the
  // animator fresh, so Initialize fills both from the new definition.
  Reset();
  if (isActiveAndEnabled()) Initialize();
}

void Animator::Reset() {
  m_Current = {};
  m_Next = {};
  m_FadeSeconds = m_FadeElapsed = 0;
  m_Values.clear();
  m_IsFresh = true;
  m_IsInitialized = false;
}

// Forgets the objects and rest values of the pose but not the state or the parameters, as the
// fresh flag is left alone. The pose is cleared here too because Initialize does not run while the
// animator is inactive.
void Animator::Rebind() {
  m_IsInitialized = false;
  if (m_Pose) m_Pose->Rebind();
  if (isActiveAndEnabled()) Initialize();
}

void Animator::Initialize() {
  m_IsInitialized = false;
  const AnimatorController* states = definition();
  if (!states || states->states.empty() || !sceneObject().activeInHierarchy()) return;
  if (!m_Pose) m_Pose.emplace(transform());
  // The next Add takes the values the objects have then as their rest.
  m_Pose->Rebind();
  if (m_IsFresh || m_Values.size() != states->parameters.size()) {
    m_Values.clear();
    for (const AnimatorControllerParameter& parameter : states->parameters) {
      // Every parameter is stored as a float, with bools and triggers as 0 or 1. A trigger begins
      // at 0 whatever its default says.
      m_Values.push_back(
          parameter.type == AnimatorControllerParameterType::Float ? parameter.defaultFloat
          : parameter.type == AnimatorControllerParameterType::Int ? static_cast<float>(parameter.defaultInt)
          : parameter.type == AnimatorControllerParameterType::Bool && parameter.defaultBool ? 1.0f
                                                                                             : 0.0f);
    }
  }
  if (m_IsFresh || m_Current.state >= Count(states->states))
    m_Current = {std::clamp(states->defaultState, 0, Count(states->states) - 1), 0};
  if (m_Next.state >= Count(states->states)) m_Next = {}, m_FadeSeconds = 0;
  m_Renderers.clear();
  for (const Handle<Renderer>& renderer : sceneObject().GetComponentsInChildren<Renderer>(true))
    m_Renderers.push_back(renderer);
  m_Bound = states;
  m_IsFresh = false;
  m_IsInitialized = true;
}

// Comparing with the definition seen by Initialize catches a controller that was swapped since
// then.
bool Animator::IsBound() const { return m_IsInitialized && m_Bound == definition(); }

void Animator::Update(float seconds) {
  // An event handler that advanced its own animator would pass the same event again, without end.
  if (m_IsAdvancing) throw Error("Animator.Update cannot be called from the animator's own events");
  if (!IsBound()) Initialize();
  if (!m_IsInitialized) return;
  Advance(seconds);
  if (IsBound()) Pose();
}

bool Animator::IsSeen() const {
  // With no renderer to judge by, the animator counts as seen, or culling would freeze it for
  // good.
  if (m_Renderers.empty()) return true;
  return std::ranges::any_of(
      m_Renderers, [](const Handle<Renderer>& renderer) { return renderer && renderer->isVisible(); });
}

float Animator::LengthOf(int state) const {
  const AnimationClip* clip = m_Controller ? m_Controller->ClipOf(state) : nullptr;
  return clip ? clip->length() : 0;
}

float Animator::SpeedOf(int state) const {
  const AnimatorController* states = definition();
  return states && state >= 0 && state < Count(states->states)
             ? states->states[static_cast<size_t>(state)].speed
             : 1;
}

void Animator::Advance(float seconds) {
  if (m_Current.state < 0 || !std::isfinite(seconds) || m_IsAdvancing) return;
  const Raised advancing(m_IsAdvancing);
  // The share of the fade before this step; it weighs the events of both states. In the first step
  // of a fade it is 0, so the new state raises none yet.
  const float fade = m_FadeSeconds > 0 ? std::clamp(m_FadeElapsed / m_FadeSeconds, 0.0f, 1.0f) : 0;
  const Playing before = m_Current;
  AdvanceState(m_Current, seconds, 1 - fade);
  // A handler may have swapped the controller, and what follows reads its clips and states.
  if (!IsBound()) return;
  if (m_FadeSeconds > 0) {
    AdvanceState(m_Next, seconds, fade);
    if (!IsBound()) return;
    // The absolute value lets a fade finish while time runs backwards.
    m_FadeElapsed += std::abs(seconds);
    if (m_FadeElapsed >= m_FadeSeconds) {
      m_Current = m_Next;
      m_Next = {};
      m_FadeSeconds = m_FadeElapsed = 0;
    }
    // No transition is looked at during a fade, nor in the step that ends it.
    return;
  }
  const float length = LengthOf(m_Current.state);
  const AnimationClip* clip = m_Controller->ClipOf(m_Current.state);
  const bool loops = clip && clip->isLooping();
  const AnimatorController& states = *definition();
  // List order is priority: the first transition that passes every test is taken, and at most one
  // in a step.
  for (const AnimatorStateTransition& transition : states.transitions) {
    if (transition.source >= 0 && transition.source != m_Current.state) continue;
    // A negative source means any state; such a transition leads back into the current state only
    // where that is allowed.
    if (transition.source < 0 && transition.destination == m_Current.state && !transition.canTransitionToSelf)
      continue;
    // The mark must be crossed in this very step, not merely lie behind. In a clip of 2 seconds
    // with an exit time of 0.75, a step from 1.4 to 1.6 goes from 0.7 to 0.8 and passes; if the
    // conditions fail then, a looping clip gets its next chance at 1.75. A state without length
    // does not wait.
    if (transition.hasExitTime && length > 0 &&
        !Passes(before.time / length, m_Current.time / length, transition.exitTime, loops))
      continue;
    if (!Holds(transition)) continue;
    // Taking it uses its triggers up; bools stay as they are.
    for (const AnimatorCondition& condition : transition.conditions) {
      const std::optional<size_t> index =
          ParameterIndex(condition.parameterHash, AnimatorControllerParameterType::Trigger);
      // ParameterIndex takes a bool for a trigger, so the actual type is checked again before
      // clearing.
      if (index && states.parameters[*index].type == AnimatorControllerParameterType::Trigger)
        m_Values[*index] = 0;
    }
    // A duration that is not fixed is a share of the state being left: 0.25 of 2 seconds fades for
    // 0.5. A state without length is then left at once.
    const float fadeSeconds =
        transition.hasFixedDuration ? transition.duration : transition.duration * length;
    Start(transition.destination, transition.offset * LengthOf(transition.destination), fadeSeconds);
    return;
  }
}

// Moves one state's time, which is never wrapped here, and raises the events it passed. Events of
// a state that weighs nothing are not raised.
void Animator::AdvanceState(Playing& playing, float seconds, float weight) {
  const float from = playing.time;
  playing.time += seconds * SpeedOf(playing.state);
  const AnimationClip* clip = m_Controller->ClipOf(playing.state);
  if (!clip || clip->events().empty() || !onAnimationEvent || !(weight > 0) || !(clip->length() > 0)) return;
  // Copied before any handler runs, so one that calls Play does not shift the range being
  // searched. Sorting the two ends lets the same test serve time running backwards.
  const float length = clip->length(), low = std::min(from, playing.time),
              high = std::max(from, playing.time);
  for (const AnimationEvent& event : clip->events()) {
    if (!clip->isLooping()) {
      // The range excludes its lower end and includes its upper one, so an event on the border of
      // two forward steps is raised by the first alone.
      if (low < event.time && event.time <= high) Guarded([&] { onAnimationEvent(event); });
      continue;
    }
    // A long step passes an event once for each lap, up to a few.
    constexpr int c_MostLaps = 4;
    for (float lap = std::floor(low / length), laps = 0; lap * length <= high && laps < c_MostLaps;
         ++lap, ++laps) {
      // For a clip of 1 second and an event at 0.9, a step from 0.8 to 2.95 raises it at 0.9, 1.9
      // and 2.9.
      const float at = lap * length + event.time;
      if (low < at && at <= high) Guarded([&] { onAnimationEvent(event); });
    }
  }
}

// All conditions must hold, so a transition without any holds at once. A parameter that is not
// found makes it fail.
bool Animator::Holds(const AnimatorStateTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const AnimatorController& states = *definition();
    const std::optional<int> index = states.FindParameter(condition.parameterHash);
    if (!index || static_cast<size_t>(*index) >= m_Values.size()) return false;
    const float value = m_Values[static_cast<size_t>(*index)];
    switch (condition.mode) {
      case AnimatorConditionMode::If:
        if (value == 0) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (value != 0) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(value > condition.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(value < condition.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (value != condition.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (value == condition.threshold) return false;
        break;
    }
  }
  return true;
}

void Animator::Start(int state, float time, float fadeSeconds) {
  // With no fade time, or no state to fade from, the change is immediate and ends any fade under
  // way.
  if (fadeSeconds <= 0 || m_Current.state < 0) {
    m_Current = {state, time};
    m_Next = {};
    m_FadeSeconds = m_FadeElapsed = 0;
    return;
  }
  // Fading again from the middle of a fade goes on from where the pose mostly is.
  if (m_FadeSeconds > 0 && m_FadeElapsed > m_FadeSeconds / 2) m_Current = m_Next;
  m_Next = {state, time};
  m_FadeSeconds = fadeSeconds;
  m_FadeElapsed = 0;
}

void Animator::Pose() {
  const float fade = m_FadeSeconds > 0 ? std::clamp(m_FadeElapsed / m_FadeSeconds, 0.0f, 1.0f) : 0;
  // The two weights add up to 1. If one state has no clip, its share goes to the rest pose: at a
  // fade of 0.3 into a clip from a state without one, the objects are 0.3 clip and 0.7 rest.
  if (const AnimationClip* clip = m_Controller->ClipOf(m_Current.state))
    m_Pose->Add(*clip, m_Current.time, 1 - fade);
  if (fade > 0) {
    if (const AnimationClip* clip = m_Controller->ClipOf(m_Next.state)) m_Pose->Add(*clip, m_Next.time, fade);
  }
  m_Pose->Apply();
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!IsBound()) Initialize();
  const AnimatorController* states = definition();
  const std::optional<int> state = states && layer <= 0 ? states->FindState(stateHash) : std::nullopt;
  if (!state) return WarnOnce(stateHash, "state");
  // A time that is not finite stands for "not given": a state already playing alone is left to run
  // on, and any other starts at 0.
  if (!std::isfinite(normalizedTime) && *state == m_Current.state && m_FadeSeconds == 0) return;
  Start(*state, std::isfinite(normalizedTime) ? normalizedTime * LengthOf(*state) : 0, 0);
}

void Animator::PlayInFixedTime(int stateHash, int layer, float fixedTime) {
  const float length = [&] {
    const AnimatorController* states = definition();
    const std::optional<int> state = states ? states->FindState(stateHash) : std::nullopt;
    return state ? LengthOf(*state) : 0;
  }();
  // Play multiplies by the length again: 0.5 seconds of a 2 second clip pass as 0.25. A time that
  // is not finite goes through unchanged, so that Play can treat it as not given.
  Play(stateHash, layer, std::isfinite(fixedTime) && length > 0 ? fixedTime / length : fixedTime);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
  if (!IsBound()) Initialize();
  const AnimatorController* states = definition();
  const std::optional<int> state = states && layer <= 0 ? states->FindState(stateHash) : std::nullopt;
  if (!state) return WarnOnce(stateHash, "state");
  // The duration is a share of the state being left, but the offset below is a share of the one
  // being entered.
  const float seconds = std::max(0.0f, normalizedDuration) * LengthOf(m_Current.state);
  Start(*state, std::isfinite(normalizedOffset) ? normalizedOffset * LengthOf(*state) : 0, seconds);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float fixedOffset) {
  if (!IsBound()) Initialize();
  const AnimatorController* states = definition();
  const std::optional<int> state = states && layer <= 0 ? states->FindState(stateHash) : std::nullopt;
  if (!state) return WarnOnce(stateHash, "state");
  // Both times are already in seconds, so no length is involved.
  Start(*state, std::isfinite(fixedOffset) ? fixedOffset : 0, std::max(0.0f, seconds));
}

bool Animator::HasState(int layer, int stateHash) const {
  const AnimatorController* states = definition();
  return states && layer == 0 && states->FindState(stateHash).has_value();
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  static const std::vector<AnimatorControllerParameter> c_None;
  const AnimatorController* states = definition();
  return states ? states->parameters : c_None;
}

std::optional<size_t> Animator::ParameterIndex(int hash, AnimatorControllerParameterType type) const {
  const AnimatorController* states = definition();
  const std::optional<int> index = states ? states->FindParameter(hash) : std::nullopt;
  // The values are empty until Initialize has run; the getters then answer 0 or false.
  if (!index || static_cast<size_t>(*index) >= m_Values.size()) return std::nullopt;
  const AnimatorControllerParameterType actual = states->parameters[static_cast<size_t>(*index)].type;
  // Triggers and bools are read and written alike.
  const auto isFlag = [](AnimatorControllerParameterType t) {
    return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
  };
  if (actual != type && !(isFlag(actual) && isFlag(type))) return std::nullopt;
  return static_cast<size_t>(*index);
}

float Animator::GetFloat(int hash) const {
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Float);
  return index ? m_Values[*index] : 0;
}

void Animator::SetFloat(int hash, float value) {
  if (!IsBound()) Initialize();
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Float);
  if (!index) return WarnOnce(hash, "float parameter");
  // A value that is not finite is ignored and the old one stays, which keeps NaN out of the
  // comparisons in Holds.
  if (std::isfinite(value)) m_Values[*index] = value;
}

int Animator::GetInteger(int hash) const {
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Int);
  return index ? static_cast<int>(m_Values[*index]) : 0;
}

void Animator::SetInteger(int hash, int value) {
  if (!IsBound()) Initialize();
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Int);
  if (!index) return WarnOnce(hash, "int parameter");
  m_Values[*index] = static_cast<float>(value);
}

bool Animator::GetBool(int hash) const {
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Bool);
  return index && m_Values[*index] != 0;
}

void Animator::SetBool(int hash, bool value) {
  if (!IsBound()) Initialize();
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Bool);
  if (!index) return WarnOnce(hash, "bool parameter");
  m_Values[*index] = value ? 1 : 0;
}

// The trigger stays up until a transition that names it is taken, ResetTrigger clears it or the
// values are filled anew.
void Animator::SetTrigger(int hash) {
  if (!IsBound()) Initialize();
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Trigger);
  if (!index) return WarnOnce(hash, "trigger");
  m_Values[*index] = 1;
}

void Animator::ResetTrigger(int hash) {
  const std::optional<size_t> index = ParameterIndex(hash, AnimatorControllerParameterType::Trigger);
  if (index) m_Values[*index] = 0;
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
  const AnimatorController* states = definition();
  if (!states || playing.state < 0 || playing.state >= Count(states->states)) return {};
  const AnimatorState& state = states->states[static_cast<size_t>(playing.state)];
  const AnimationClip* clip = m_Controller->ClipOf(playing.state);
  const float length = clip ? clip->length() : 0;
  return {
      .shortNameHash = state.nameHash,
      .fullPathHash = state.fullPathHash != 0 ? state.fullPathHash : AnimatorHash("Base Layer." + state.name),
      .tagHash = state.tagHash != 0 || state.tag.empty() ? state.tagHash : AnimatorHash(state.tag),
      .normalizedTime = length > 0 ? playing.time / length : 0,
      .length = length,
      .speed = state.speed,
      .loop = clip && clip->isLooping()};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return InfoOf(m_Current); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
  // Outside a fade there is no next state, so the caller gets a default info.
  return m_FadeSeconds > 0 ? InfoOf(m_Next) : AnimatorStateInfo();
}
bool Animator::IsInTransition(int) const { return m_FadeSeconds > 0; }

}  // namespace waystone
