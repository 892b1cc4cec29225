#pragma once

#include "engine/objects/component.h"

namespace waystone {

/// The lists of components that get per-frame callbacks, in the order in which they were enabled.
/// For components and the frame.
class Updates {
 public:
  static void Join(Component& component);
  static void Leave(Component& component);
  static void Ignore(Component& component, Component::Tick tick);

  // Each first starts the components that are waiting for it.
  static void RunFixed();
  static void RunUpdate();
  static void RunLate();

 private:
  static void StartWaiting();
  static void Enlist(Component& component);
  static void Delist(Component& component, Component::Tick tick);
  static void Compact(Component::Tick tick);
  template <void (Component::*Callback)()>
  static void Run(Component::Tick tick);
};

}  // namespace waystone
