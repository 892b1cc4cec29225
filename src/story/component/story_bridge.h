#pragma once

#include <string>

#include "story/bridge/xs_interface.h"

namespace waystone {

/// The story classes' way to the scripts: through the game interface, once the game has installed it.
class StoryBridge {
 public:
  static bool installed() { return XSInterface::gameInterface != nullptr; }
  /// True when it was sent; false while no game interface is installed.
  static bool DoLuaAction(double actionCode, const std::string& type) {
    // Held for the call: a script that it reaches may replace the interface.
    const std::shared_ptr<XSInterface::GameInterface> game = XSInterface::gameInterface;
    if (!game) return false;
    game->DoLuaAction(actionCode, type);
    return true;
  }
};

}  // namespace waystone
