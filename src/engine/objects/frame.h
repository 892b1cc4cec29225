#pragma once

#include <optional>

#include "engine/reflect/callback.h"

namespace waystone {

/// The steps of a frame, in order. The engine's systems hang on them through Frame::On.
enum class Phase {
  Input,
  Completions,  // what worker threads posted, and other finished asynchronous work
  FixedUpdate,  // as often as steps of 0.02 s are due
  Update,
  Routines,
  Tweens,
  Animation,  // animators pose what they drive
  LateUpdate,
  Constraints,  // constraints and secondary motion follow the pose, parents before children
  Layout,       // canvases lay out and rebuild their meshes
  Culling,
  Rendering,
  EndOfFrame,
  Destruction,
};

/// The main loop, and the beginning and end of the run. Main thread only.
class Frame {
 public:
  /// Runs one frame. An error in a callback is logged and ends only that callback.
  static void Step();
  /// Steps at the target frame rate until a quit is requested or `maxFrames` have run.
  static void Run(std::optional<int> maxFrames = std::nullopt);

  /// Fires in every frame, after the phase's own work.
  static Event<>& On(Phase phase);

  /// Frames a second; 0 or less runs unpaced.
  static int targetFrameRate();
  static void set_targetFrameRate(int rate);

  // Tell every woken component of a change.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  /// Run returns after this frame.
  static void RequestQuit(int exitCode = 0);
  /// The exit code, once a quit is requested.
  static std::optional<int> quitRequest();

  /// False once Shutdown has begun: no manager should come back to life after that.
  static bool isPlaying();
  /// Ends the run: OnQuit, every scene object, onStopping, the worker threads, every asset, and
  /// last what AtExit was given, newest first.
  static void Shutdown();
  /// Where long work on other threads is told to give up.
  static Event<>& onStopping();
  /// Where a device or a library is closed.
  static void AtExit(Callback<void()> close);

 private:
  static void RunPhase(Phase phase);
  static void TellComponents(auto tell);
  static void DestroyScenes();
};

}  // namespace waystone
