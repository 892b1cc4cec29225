/*
 * Each late update shows the player's picture, else the default, else a clear texture, and sets
 * the part of it that fits the scale mode.
 */
#include "engine/video/video_display.h"

namespace waystone {

void VideoDisplay::OnLateUpdate() {
  Handle<Texture> picture = mediaPlayer ? mediaPlayer->texture() : nullptr;
  if (!picture) picture = defaultTexture ? defaultTexture.Get() : &Texture2D::clear();
  set_texture(picture);
  set_uvRect(VisiblePart(*picture));
}

Rect VideoDisplay::VisiblePart(const Texture& picture) const {
  const Vector2 area = transform().asRect()->rect().size();
  if (scaleMode == ScaleMode::Stretch || !(area.x > 0 && area.y > 0)) return {0, 0, 1, 1};
  // A 1600 x 900 picture in a square area gives 1.78, so the middle 0.5625 of its width shows.
  const float widerBy = picture.size().x * area.y / (picture.size().y * area.x);
  const Vector2 share = widerBy > 1 ? Vector2(1 / widerBy, 1) : Vector2(1, widerBy);
  return {(Vector2::one - share) / 2, share};
}

}  // namespace waystone
