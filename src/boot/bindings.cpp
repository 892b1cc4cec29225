/*
 * Lets scripts reach the restart service through its static instance property and call its one
 * method.
 */
#include "boot/auto_restart_game.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Boot) {
  registry.Class<AutoRestartGame, Component>("AutoRestartGame")
      .StaticProperty("instance", &AutoRestartGame::instance)
      .Method("StartRestartGame", &AutoRestartGame::StartRestartGame);
}

}  // namespace waystone
