/*
 * Keeps one list of components for each tick and calls them in the order they were enlisted. A
 * component that has not started waits in s_WaitingForStart until the next run of any tick, which
 * starts it, closes the holes in its own list and then makes the calls. Each component stores its
 * index in every list, so it can be taken out without a search.
 */
#include "engine/objects/updates.h"

namespace waystone {
namespace {

/// A component that leaves makes a hole, so that a pass under way is not disturbed.
struct TickList {
  std::vector<Component*> components;
  bool hasHoles = false;
};

std::array<TickList, 3> s_Lists;
std::vector<Handle<Component>> s_WaitingForStart;

}  // namespace

void Updates::Join(Component& component) {
  if (component.m_Started) {
    Enlist(component);
  } else {
    s_WaitingForStart.emplace_back(component);
  }
}

void Updates::Leave(Component& component) {
  for (const auto tick : {Component::FixedTick, Component::UpdateTick, Component::LateTick})
    Delist(component, tick);
}

void Updates::Ignore(Component& component, Component::Tick tick) {
  component.m_IgnoredTicks |= 1 << tick;
  Delist(component, tick);
}

void Updates::Enlist(Component& component) {
  for (int tick = 0; tick < Component::TickCount; ++tick) {
    if (component.m_IgnoredTicks & (1 << tick)) continue;
    component.m_TickIndex[tick] = static_cast<int>(s_Lists[tick].components.size());
    s_Lists[tick].components.push_back(&component);
  }
}

// An index of -1 means not in this list, so delisting twice does nothing.
void Updates::Delist(Component& component, Component::Tick tick) {
  const int index = std::exchange(component.m_TickIndex[tick], -1);
  if (index < 0) return;
  s_Lists[tick].components[index] = nullptr;
  s_Lists[tick].hasHoles = true;
}

void Updates::Compact(Component::Tick tick) {
  if (!std::exchange(s_Lists[tick].hasHoles, false)) return;
  std::erase(s_Lists[tick].components, nullptr);
  int index = 0;
  // Closing holes shifts the later components, so their stored indices are written anew.
  for (Component* component : s_Lists[tick].components) component->m_TickIndex[tick] = index++;
}

void Updates::StartWaiting() {
  // By index: a start may enable more components.
  for (size_t i = 0; i < s_WaitingForStart.size(); ++i) {
    Component* component = s_WaitingForStart[i].Get();
    // One that left before its start is skipped with m_Started unset, so joining again queues it
    // again.
    if (!component || !component->m_Live || std::exchange(component->m_Started, true)) continue;
    // Enlisted before OnStart, so that a Leave or Ignore made in there finds the entries to
    // remove.
    Enlist(*component);
    Guarded([&] { component->OnStart(); });
  }
  s_WaitingForStart.clear();
}

template <void (Component::*Callback)()>
void Updates::Run(Component::Tick tick) {
  StartWaiting();
  Compact(tick);
  const std::vector<Component*>& components = s_Lists[tick].components;
  // The count is fixed beforehand: a component enlisted by a callback is first called in the next
  // pass. Indices stay good if the list grows meanwhile.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i]) Guarded([&] { (component->*Callback)(); });
  }
}

void Updates::RunFixed() { Run<&Component::OnFixedUpdate>(Component::FixedTick); }
void Updates::RunUpdate() { Run<&Component::OnUpdate>(Component::UpdateTick); }
void Updates::RunLate() { Run<&Component::OnLateUpdate>(Component::LateTick); }

}  // namespace waystone
