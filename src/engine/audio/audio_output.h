#pragma once

#include <span>

#include "engine/reflect/callback.h"

namespace waystone {

/// The sound card, opened when the first sound plays. Without one, or under a stepped clock, it
/// mixes off-line in step with the frames, so that sounds still end on time. Main thread only.
class AudioOutput {
 public:
  static constexpr int c_OfflineRate = 44100;

  /// Throws when not even off-line mixing is to be had.
  static void Open();
  /// False again once the game has shut down.
  static bool isOpen();

  /// Each frame's samples when mixing off-line: left and right in turn.
  static Event<std::span<const float>>& onMixed();
};

}  // namespace waystone
