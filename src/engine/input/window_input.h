#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"

union SDL_Event;

namespace waystone {

/// Input's side of the window: its events, its input method and its clipboard. For Input.
class WindowInput {
 public:
  /// Injects what the event says, if it is about input.
  static void Translate(const SDL_Event& event);
  static void ShowTextEntry(const std::optional<Rect>& area);

  static std::string clipboard();
  static void set_clipboard(const std::string& text);
};

}  // namespace waystone
