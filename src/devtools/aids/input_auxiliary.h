#pragma once

#include <utility>
#include <vector>

#include "engine/objects/component.h"
#include "engine/reflect/callback.h"

namespace waystone {

/// Keyboard shortcuts that the scripts register: an action runs when its key is released, the
/// Control action while the left Control key is held and the plain one otherwise, never both. Keys
/// are visited in the order of their first registration; several actions of one key run in the
/// order of theirs. The first registration makes the one component, on a persistent object under
/// the game's root. Main thread only.
///
///     InputAuxiliary::RegisterKey(static_cast<int>(KeyCode::F5), {this, &Panel::Reload});
class InputAuxiliary final : public Component {
 public:
  /// Key code and its actions, in the order in which the keys were first registered.
  using ShortcutMap = std::vector<std::pair<int, Event<>>>;

  static void RegisterKey(int keycode, Callback<void()> action);
  static void RegisterCtrlKey(int keycode, Callback<void()> action);
  /// Drops every registration of both maps; destroying the component does the same.
  static void Clear();

  static inline ShortcutMap m_EventMap;
  static inline ShortcutMap m_CtrlEventMap;

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  static void EnsureInstance();
  static void Add(ShortcutMap& map, int keycode, Callback<void()> action);
  /// An action that fails ends the pass; the failure is logged by the frame.
  static void RunReleased(ShortcutMap keys);

  static inline Handle<InputAuxiliary> s_Instance;
};

}  // namespace waystone
