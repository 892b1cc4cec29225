/*
 * Keeps two static maps from key code to actions and polls the keyboard for the keys in one of
 * them. Registering fills a map first and then makes sure the polling component exists. Destroying
 * that component empties both maps, and a later registration makes a new one.
 */
#include "devtools/aids/input_auxiliary.h"

#include <algorithm>

#include "core/extensions/game_root.h"
#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/objects/scene_object.h"

namespace waystone {

void InputAuxiliary::RegisterKey(int keycode, Callback<void()> action) {
  Add(m_EventMap, keycode, std::move(action));
  EnsureInstance();
}

void InputAuxiliary::RegisterCtrlKey(int keycode, Callback<void()> action) {
  Add(m_CtrlEventMap, keycode, std::move(action));
  EnsureInstance();
}

void InputAuxiliary::Clear() {
  m_EventMap.clear();
  m_CtrlEventMap.clear();
}

void InputAuxiliary::EnsureInstance() {
  if (s_Instance) return;
  s_Instance = CreateUnderGameRoot("InputAuxiliary").AddComponent<InputAuxiliary>();
}

void InputAuxiliary::Add(ShortcutMap& map, int keycode, Callback<void()> action) {
  // Refused here, not each frame after.
  if (keycode < 0 || keycode >= c_KeyCodeCount) throw Error("InputAuxiliary: {0} is no key code", keycode);
  auto entry = std::ranges::find(map, keycode, &ShortcutMap::value_type::first);
  // The iterator is taken from the insertion because growing the vector invalidates the old one. A
  // second registration of a key skips this and joins the existing event, so the key keeps its
  // place.
  if (entry == map.end()) entry = map.insert(map.end(), {keycode, Event<>{}});
  entry->second.Add(std::move(action));
}

void InputAuxiliary::OnUpdate() {
  // Control is read in the frame of the release: if it is let go a frame before the key, the plain
  // action runs.
  const ShortcutMap& map = Input::GetKey(KeyCode::LeftControl) ? m_CtrlEventMap : m_EventMap;
  const auto released = [](const auto& entry) { return Input::GetKeyUp(static_cast<KeyCode>(entry.first)); };
  // Walked as a copy, made only when there is work: an action may register keys or clear the maps.
  if (std::ranges::any_of(map, released)) RunReleased(map);
}

void InputAuxiliary::RunReleased(ShortcutMap keys) {
  for (const auto& [keycode, actions] : keys) {
    if (Input::GetKeyUp(static_cast<KeyCode>(keycode))) actions.Invoke();
  }
}

void InputAuxiliary::OnDestroy() {
  Clear();
  if (s_Instance.object() == this) s_Instance = nullptr;
}

}  // namespace waystone
