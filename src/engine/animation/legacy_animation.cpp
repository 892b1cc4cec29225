/*
 * Keeps one state per clip name and moves its time and weight forward each step. UpdateAll walks
 * the shared list of enabled Animations and calls Advance on each, which steps times and fades,
 * ends finished states and has Sample combine the enabled ones into a pose. Play, CrossFade and
 * Stop only change states, so their effect shows at the next Advance or Sample.
 */
#include "engine/animation/legacy_animation.h"

#include "engine/animation/phases.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

// OnDisable blanks an entry instead of erasing it, and UpdateAll walks by index, so the list may
// change during a pass; blanks are erased afterwards.
std::vector<Handle<Animation>> s_Playing;

}  // namespace

void Animation::UpdateAll() {
  for (size_t i = 0; i < s_Playing.size(); ++i) {
    if (Animation* animation = s_Playing[i].Get()) Guarded([&] { animation->Advance(Time::deltaTime()); });
  }
  std::erase(s_Playing, nullptr);
}

void Animation::OnWake() {
  // AddClip would replace a state of the same name, so the lookup lets the first one win, also
  // when `clips` repeats `clip`.
  if (clip && !get_Item(clip->name())) AddClip(clip, clip->name());
  for (const Ref<AnimationClip>& each : clips) {
    if (each && !get_Item(each->name())) AddClip(each, each->name());
  }
}

void Animation::OnEnable() {
  HookAnimationPhases();
  s_Playing.emplace_back(this);
  if (playAutomatically) Play();
}

void Animation::OnDisable() {
  std::ranges::replace(s_Playing, Handle<Animation>(this), Handle<Animation>());
  Stop();
}

// The result can still be Default, when the clip's own mode is; Advance treats that as Once.
AnimationWrapMode Animation::WrapOf(const AnimationState& state) const {
  if (state.wrapMode != AnimationWrapMode::Default) return state.wrapMode;
  if (wrapMode != AnimationWrapMode::Default) return wrapMode;
  return state.clip ? state.clip->wrapMode : AnimationWrapMode::Once;
}

std::shared_ptr<AnimationState> Animation::get_Item(std::string_view name) const {
  const auto found =
      std::ranges::find(m_States, name, [](const auto& state) { return std::string_view(state->name); });
  return found == m_States.end() ? nullptr : *found;
}

void Animation::AddClip(Ref<AnimationClip> added, std::string name) {
  if (!added) throw Error("Animation.AddClip: the clip is empty");
  // Keeps names unique; whoever still holds the replaced state has one that no longer advances.
  RemoveClip(name);
  auto state = std::make_shared<AnimationState>();
  state->name = std::move(name);
  state->clip = std::move(added);
  m_States.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(m_States, [&](const auto& state) { return state->name == name; });
}

bool Animation::isPlaying() const {
  return std::ranges::any_of(m_States, [](const auto& state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const std::shared_ptr<AnimationState> state = get_Item(name);
  return state && state->enabled;
}

bool Animation::Play(std::string_view name) {
  const std::shared_ptr<AnimationState> chosen = get_Item(name);
  if (!chosen) return false;
  for (const auto& state : m_States) {
    if (state != chosen) state->enabled = false, state->weight = 0, state->m_Fade = 0;
  }
  // A state already playing keeps its time, so calling Play every frame does not restart it.
  if (!chosen->enabled) chosen->time = 0;
  chosen->enabled = true;
  chosen->weight = 1;
  chosen->m_Fade = 0;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  const std::shared_ptr<AnimationState> chosen = get_Item(name);
  if (!chosen) return;
  if (!(fadeLength > 0)) {
    Play(name);
    return;
  }
  for (const auto& state : m_States) {
    // With a fadeLength of 0.5 the rate is -2 per second, so a state at weight 0.4 is out after
    // 0.2 seconds.
    if (state != chosen && state->enabled) state->m_Fade = -1 / fadeLength;
  }
  if (!chosen->enabled) chosen->time = 0, chosen->weight = 0;
  chosen->enabled = true;
  chosen->m_Fade = 1 / fadeLength;
}

void Animation::Stop() {
  for (const auto& state : m_States) state->enabled = false, state->time = 0, state->m_Fade = 0;
}

void Animation::Stop(std::string_view name) {
  if (const std::shared_ptr<AnimationState> state = get_Item(name))
    state->enabled = false, state->time = 0, state->m_Fade = 0;
}

void Animation::Rewind() {
  for (const auto& state : m_States) state->time = 0;
}

void Animation::Advance(float seconds) {
  bool poses = false;
  for (const auto& state : m_States) {
    if (!state->enabled) continue;
    poses = true;
    state->time += seconds * state->speed;
    if (state->m_Fade != 0) {
      state->weight = std::clamp(state->weight + state->m_Fade * seconds, 0.0f, 1.0f);
      // The clamp lands exactly on 0 or 1, so comparing for equality works; reaching 0 disables
      // the state.
      if (state->weight == 1 || state->weight == 0) state->enabled = state->weight > 0, state->m_Fade = 0;
    }
    const AnimationWrapMode wrap = WrapOf(*state);
    const bool ends = wrap == AnimationWrapMode::Once || wrap == AnimationWrapMode::Default;
    // With length 1, a step from 0.95 to 1.05 is pulled back to 1 and sampled before disabling,
    // since Sample skips disabled states and the end pose would be lost.
    if (ends && state->time >= state->length() && state->speed >= 0) {
      state->time = state->length();
      Sample();
      state->enabled = false;
      state->time = 0;
    }
  }
  if (poses) Sample();
}

void Animation::Sample() {
  if (!m_Pose) m_Pose = std::make_unique<AnimationPose>(transform());
  for (const auto& state : m_States) {
    if (!state->enabled || !state->clip) continue;
    const float length = state->length();
    const AnimationWrapMode wrap = WrapOf(*state);
    float at = state->time;
    // Floor wraps negative times too: with length 2, Loop takes -0.5 to 1.5. PingPong repeats
    // every 4 seconds, so 3 gives 2 - |3 - 0 - 2| = 1. A zero length falls through to the clamp,
    // avoiding a division by zero.
    if (wrap == AnimationWrapMode::Loop && length > 0)
      at -= std::floor(at / length) * length;
    else if (wrap == AnimationWrapMode::PingPong && length > 0)
      at = length - std::abs(at - std::floor(at / (2 * length)) * 2 * length - length);
    else
      at = std::clamp(at, 0.0f, length);
    m_Pose->Add(*state->clip, at, state->weight, false);
  }
  m_Pose->Apply();
}

}  // namespace waystone
