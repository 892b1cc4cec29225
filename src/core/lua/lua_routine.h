#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Lets scripts wait on the host's waits. They add it to an object of their own, which it hides.
class LuaRoutine final : public Component {
 public:
  /// Calls back once the wait is over. A routine that has not started runs here.
  void YieldAndCallback(Wait to_yield, Callback<void()> callback) {
    StartRoutine(WaitAndCall(std::move(to_yield), std::move(callback)));
  }

 private:
  void OnStart() override { sceneObject().hidden = true; }

  static Routine WaitAndCall(Wait wait, Callback<void()> callback) {
    co_await wait;
    callback();
  }
};

}  // namespace waystone
