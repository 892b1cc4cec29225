#pragma once

#include "engine/canvas/graphics/image_graphic.h"

namespace waystone {

/// A flip-book that swaps the sprite of the image on its object, at most once a frame.
class XImageFrameAnimator final : public Component {
 public:
  int FrameCount() const { return Count(SpriteFrames); }
  void SetSprite(int idx) { GetComponent<ImageGraphic>()->set_sprite(At(SpriteFrames, idx)); }

  // Play and Rewind go backward through the list, and PlayReverse forward: the art is ordered for that.
  void Play() { IsPlaying = Inversion = true; }
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();

  float FPS = 5;
  std::vector<Ref<Sprite>> SpriteFrames;
  bool IsPlaying = false;
  /// Whether it steps backward.
  bool Inversion = false;
  bool Loop = false;

 private:
  void OnUpdate() override;

  int mCurFrame = 0;
  float mDelta = 0;
};

}  // namespace waystone
