#pragma once

#include "engine/reflect/handle.h"

namespace waystone {

/// Destroys the object at the end of the frame, or of the first frame that is `delay` seconds of
/// game time later. Until then it works as before. An empty handle is ignored.
void Destroy(Handle<Object> object, float delay = 0);

/// Carries out Destroy. For the frame.
class Destruction {
 public:
  static void Schedule(Object& object, float delay);
  static void RunDue();
};

}  // namespace waystone
