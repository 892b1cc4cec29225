#pragma once

namespace waystone {

/// The phone's vibrator. A desktop has none: it counts the requests, which tests read. Main thread
/// only.
struct Handheld {
  static void Vibrate();
  static int vibrationCount() { return s_Vibrations; }

 private:
  static inline int s_Vibrations = 0;
};

}  // namespace waystone
