/*
 * Drives a component's life from a few flags. CatchUp and SetLive compare the state now wanted
 * with the one last told, so wake, enable and disable callbacks go out only on a change. WindUp
 * ends that life, and DestroyImmediate then detaches the component from its owner. Routines and
 * delayed calls share one list, m_Routines, where isCall tells them apart, so that deactivation
 * stops the former and leaves the latter.
 */
#include "engine/objects/component.h"

#include "engine/objects/scene_object.h"
#include "engine/objects/updates.h"

namespace waystone {
namespace {

Routine CallOnce(float seconds, Callback<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine CallForever(float firstAfter, float interval, Callback<void()> call) {
  // Guarded keeps a failing call from ending the repetition. Each wait starts after the call
  // before it, so with 2 and 0.5 the calls come at about 2, 2.5 and 3 seconds, and a late one
  // delays the rest.
  for (co_await Seconds(firstAfter);; co_await Seconds(interval)) Guarded(call);
}

}  // namespace

void Component::set_name(std::string name) { m_Owner->set_name(std::move(name)); }

void Component::OnFixedUpdate() { Updates::Ignore(*this, FixedTick); }
void Component::OnUpdate() { Updates::Ignore(*this, UpdateTick); }
void Component::OnLateUpdate() { Updates::Ignore(*this, LateTick); }

void Component::set_enabled(bool enabled) {
  m_Enabled = enabled;
  if (m_Awake) CatchUp();
}

void Component::CatchUp() {
  if (m_Dying) return;
  if (m_Owner->activeInHierarchy() && !std::exchange(m_Awake, true)) Guarded([this] { OnWake(); });
  // The flags are read afresh because OnWake may have disabled, deactivated or destroyed the
  // component.
  SetLive(m_Owner->activeInHierarchy() && m_Enabled && !m_Dying);
  if (!m_Owner->activeInHierarchy()) StopAllRoutines();
}

void Component::SetLive(bool live) {
  if (std::exchange(m_Live, live) == live) return;
  if (live) {
    Updates::Join(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Updates::Leave(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::Notify(void (Component::*callback)()) {
  if (m_Awake && !m_Dying) Guarded([&] { (this->*callback)(); });
}

void Component::WindUp() {
  // Set before any callback, so that a nested destroy returns at once and OnDisable or OnDestroy
  // can no longer start a routine through Own.
  if (std::exchange(m_Dying, true)) return;
  SetLive(false);
  if (m_Awake) Guarded([this] { OnDestroy(); });
  StopAllRoutines();
  CancelCalls();
}

void Component::DestroyImmediate() {
  if (m_Dying) return;
  WindUp();
  m_Owner->Forget(*this);
  Retire();
}

Routine Component::StartRoutine(std::string_view name, Routine routine) {
  if (m_Owner->activeInHierarchy()) return Own(std::move(routine), name, false);
  Log::Error(Format("{0}: a routine cannot start on the inactive object \"{1}\"", type(), this->name()));
  return routine;
}

Routine Component::CallAfter(float seconds, Callback<void()> call) {
  return Own(CallOnce(seconds, std::move(call)), {}, true);
}

Routine Component::CallRepeatedly(float firstAfter, float interval, Callback<void()> call) {
  return Own(CallForever(firstAfter, interval, std::move(call)), {}, true);
}

Routine Component::Own(Routine routine, std::string_view name, bool isCall) {
  if (m_Dying) return routine;
  if (routine.isRunning()) throw Error("a routine can be started only once");
  // Stopping a routine leaves its entry here; finished entries are dropped only when another
  // routine is added.
  std::erase_if(m_Routines, [](const OwnedRoutine& owned) { return !owned.routine.isRunning(); });
  // Noted first, so that the first step can already stop it.
  m_Routines.push_back({routine, std::string(name), isCall});
  Routines::Start(routine);
  return routine;
}

// By index: ending a routine runs destructors, which may start or stop others.
void Component::StopOwned(auto matches) {
  for (size_t i = 0; i < m_Routines.size(); ++i) {
    if (matches(m_Routines[i])) m_Routines[i].routine.Stop();
  }
}

void Component::StopRoutines(std::string_view name) {
  StopOwned([&](const OwnedRoutine& owned) { return !owned.isCall && owned.name == name; });
}

void Component::StopAllRoutines() {
  StopOwned([](const OwnedRoutine& owned) { return !owned.isCall; });
}

void Component::CancelCalls() {
  StopOwned([](const OwnedRoutine& owned) { return owned.isCall; });
}

}  // namespace waystone
