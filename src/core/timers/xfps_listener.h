#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// A watchdog for the frame rate. While listening it measures the rate in short samples; when that
/// has stayed low for long enough it calls `onLowFrame` once and stops listening.
class XFPSListener : public Component {
 public:
  void StartListen() { litening = true; }
  void Clear();

  Callback<void()> onLowFrame;
  /// Seconds of low rate after which the callback fires.
  float triggerDuration = 10;
  /// Frames a second below which a sample counts as low.
  float triggerFrameCount = 30;
  /// Frames in a sample.
  float calculateFrame = 10;

  bool litening = false;
  float curDuration = 0;
  float curFrame = 0;
  float curTime = 0;
  /// The rate of the last finished sample.
  float frameCount = 0;

 private:
  void OnUpdate() override;
  void JudgeSample();
};

}  // namespace waystone
