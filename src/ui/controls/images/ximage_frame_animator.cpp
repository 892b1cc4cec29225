/*
 * Gathers frame time and moves one picture on when it exceeds 1 / FPS, so at 5 a step needs more
 * than 0.2 seconds.
 */
#include "ui/controls/images/ximage_frame_animator.h"

#include "engine/objects/time.h"

namespace waystone {

void XImageFrameAnimator::PlayReverse() {
  IsPlaying = true;
  Inversion = false;
}

void XImageFrameAnimator::Stop() {
  IsPlaying = false;
  mCurFrame = 0;
  SetSprite(0);
}

void XImageFrameAnimator::Rewind() {
  Stop();
  Play();
}

void XImageFrameAnimator::OnUpdate() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += Time::deltaTime();
  if (mDelta <= 1 / FPS) return;
  mDelta = 0;
  mCurFrame += Inversion ? -1 : 1;
  if (mCurFrame < 0 || mCurFrame >= FrameCount()) {
    // Without Loop it pauses before SetSprite, so the last picture stays on show.
    if (!Loop) return Pause();
    mCurFrame = mCurFrame < 0 ? FrameCount() - 1 : 0;
  }
  SetSprite(mCurFrame);
}

}  // namespace waystone
