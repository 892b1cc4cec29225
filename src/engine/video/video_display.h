#pragma once

#include "engine/canvas/graphics/raw_image.h"
#include "engine/video/media_player.h"

namespace waystone {

/// Shows a media player's picture on a canvas.
class VideoDisplay : public RawImage {
 public:
  enum class ScaleMode { Stretch, ScaleAndCrop };

  Handle<MediaPlayer> mediaPlayer;
  /// Shown while the player has no picture. Without one the display is then invisible.
  Ref<Texture> defaultTexture;
  ScaleMode scaleMode = ScaleMode::Stretch;

 private:
  void OnLateUpdate() override;
  Rect VisiblePart(const Texture& picture) const;
};

}  // namespace waystone
