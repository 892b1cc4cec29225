#pragma once

#include "engine/objects/frame.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Takes the scripts' request to restart the game, which does nothing in this build.
class AutoRestartGame : public Component {
 public:
  /// Empty once the game is shutting down.
  static Handle<AutoRestartGame> instance() {
    if (!_instance && Frame::isPlaying())
      _instance = SceneObject::CreateService("AutoRestartGame").AddComponent<AutoRestartGame>();
    return _instance;
  }

  void StartRestartGame() const {}

 private:
  void OnDestroy() override { Log::Info("AutoRestartGame OnDestroy"); }

  static inline Handle<AutoRestartGame> _instance;
};

}  // namespace waystone
