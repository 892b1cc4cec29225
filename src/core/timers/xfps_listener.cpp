#include "core/timers/xfps_listener.h"

#include "engine/objects/time.h"

namespace waystone {

void XFPSListener::Clear() {
  litening = false;
  onLowFrame = nullptr;
}

void XFPSListener::OnUpdate() {
  if (!litening) return;
  if (curFrame < calculateFrame) {
    ++curFrame;
    curTime += Time::deltaTime();
  } else {
    JudgeSample();
  }
}

void XFPSListener::JudgeSample() {
  frameCount = curFrame / curTime;
  curDuration = frameCount < triggerFrameCount ? curDuration + curTime : 0;
  if (curDuration > triggerDuration) {
    onLowFrame();
    litening = false;
    curDuration = 0;
  }
  curFrame = curTime = 0;
}

}  // namespace waystone
