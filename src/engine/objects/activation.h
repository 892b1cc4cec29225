#pragma once

#include "engine/reflect/callback.h"

namespace waystone {

/// An object wakes and enables its tree in one pass, component by component. What must find every
/// component of that pass awake, such as a director that plays when its object is activated, waits
/// for the pass to end. Main thread only.
class Activation {
 public:
  /// At the end of the outermost pass under way, in the order asked; at once when none is.
  /// A call that activates more objects has their waiting calls run after it.
  static void AfterWakes(Callback<void()> call);

 private:
  friend class Scene;
  friend class SceneObject;

  /// Marks a pass for as long as it lives.
  class Pass {
   public:
    Pass();
    Pass(const Pass&) = delete;
    ~Pass();
  };
};

}  // namespace waystone
