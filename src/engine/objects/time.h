#pragma once

namespace waystone {

/// The clocks of the game, in seconds. Main thread only, but for frameCount.
class Time {
 public:
  static constexpr float c_FixedDeltaTime = 0.02f;
  /// A longer frame counts as this long in game time, which also caps the fixed steps to catch up.
  static constexpr float c_MaxDeltaTime = 1.0f / 3;

  /// Game time: scaled, and constant through a frame. Inside a fixed step deltaTime is that step.
  static float time();
  static float deltaTime();
  /// deltaTime, averaged over the last few frames.
  static float smoothDeltaTime();
  /// Not scaled and not capped, and constant through a frame.
  static float unscaledTime();
  static float unscaledDeltaTime();
  /// Monotonic time since the start, which also runs on during a frame.
  static float realTime();
  /// 0 before the first frame. Any thread may read it.
  static int frameCount();

  static float timeScale();
  static void set_timeScale(float scale);

  /// Takes every clock, the real one too, off the machine's: each frame now lasts exactly `seconds`.
  static void UseSteps(double seconds);
  static bool isStepped();
  /// Lets real time pass at once, as a long stall or a stay in the background would.
  static void Skip(double seconds);

  // The same clocks without the rounding to float, for deadlines in a long run.
  static double preciseTime();
  static double preciseRealTime();

 private:
  friend class Frame;

  static void BeginFrame();
  /// True while another fixed step is due.
  static bool BeginFixedStep();
};

}  // namespace waystone
