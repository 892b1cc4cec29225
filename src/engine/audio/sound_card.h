#pragma once

#include "engine/audio/openal.h"

namespace waystone {

/// The machine's default sound device, or null when it has none, which is then said once in the log.
/// Asking leaves nothing of the sound libraries' own on the console: without a card they complain
/// through standard error, a line for each step of their configuration. Main thread only.
ALCdevice* OpenSoundCard();

}  // namespace waystone
