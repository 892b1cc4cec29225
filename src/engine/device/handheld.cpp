/*
 * Counts each vibration request and logs it; no hardware is driven.
 */
#include "engine/device/handheld.h"

#include "engine/base/log.h"

namespace waystone {

void Handheld::Vibrate() {
  ++s_Vibrations;
  Log::Info("the device vibrates");
}

}  // namespace waystone
