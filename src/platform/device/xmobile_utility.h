#pragma once

#include "engine/device/restart.h"

namespace waystone {

/// Services of the phone.
class XMobileUtility {
 public:
  /// Ends this run after the frame and begins a new one.
  static void RestartApplication() { Restart::Request(); }
};

}  // namespace waystone
