#pragma once

#include "engine/canvas/controls/scroll_rect.h"

namespace waystone {

/// Makes `listener` the one listener that `owner` has on the scroll rectangle's value changes. It is
/// bound to `owner`, so it ends with it, and calling this again, as a script may through a start step,
/// replaces it rather than adding a second one.
inline void ListenToScroll(ScrollRect* scroll, const Object& owner, Callback<void(Vector2)> listener) {
  if (!scroll) return;
  scroll->onValueChanged.RemoveAllOf(owner);
  scroll->onValueChanged.Add(std::move(listener));
}

/// Takes the listeners of `owner` off, when the scroll rectangle still exists.
inline void StopListeningToScroll(ScrollRect* scroll, const Object& owner) {
  if (scroll) scroll->onValueChanged.RemoveAllOf(owner);
}

}  // namespace waystone
