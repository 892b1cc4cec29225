/*
 * Shows a sprite from a list by name where one matches, and draws a sliced sprite as three quads
 * that stop at the fill amount. A match sets m_spriteAssetName, which the getter then prefers; a
 * name outside the list goes to XImage and resets it. The base class builds its mesh first, and
 * the sliced case replaces it.
 */
#include "ui/controls/progress/xprogress_image.h"

namespace waystone {

std::optional<std::string> XProgressImage::spriteAssetName() const {
  return m_spriteAssetName ? m_spriteAssetName : XImage::spriteAssetName();
}

void XProgressImage::set_spriteAssetName(std::optional<std::string> value) {
  for (const Ref<Sprite>& listed : spriteAssets) {
    if (listed && value && listed->name() + ".png" == *value) {
      set_sprite(listed);
      m_spriteAssetName = listed->name() + ".png";
      return;
    }
  }
  // The name the image loaded last still stands behind a list sprite; it has to load again to show.
  if (m_spriteAssetName && value == XImage::spriteAssetName()) ClearSprite();
  XImage::set_spriteAssetName(std::move(value));
  m_spriteAssetName.reset();
}

void XProgressImage::OnPopulateMesh(VertexBuffer& mesh) {
  XImage::OnPopulateMesh(mesh);
  const Ref<Sprite>& shown = overrideSprite();
  if (!shown || !visible() || imageType() != ImageType::Sliced) return;
  AddFillClippedSlices(mesh, *shown);
}

void XProgressImage::AddFillClippedSlices(VertexBuffer& mesh, const Sprite& shown) const {
  const Vector4 outer = shown.outerUV(), inner = shown.innerUV();
  const ::waystone::Rect r = GetPixelAdjustedRect();
  const Vector4 b = GetAdjustedBorders(shown.border() / pixelsPerUnit(), r);
  const float caps = r.width == 0 ? 0 : (b.x + b.z) / r.width;
  const float f = fillAmount(), filled = f * r.width;
  const bool narrow = f < caps;
  // The inner edges keep the caps whole until the bar is shorter than both; then they meet
  // halfway. With a width of 100 and caps of 10, a fill of 0.5 gives 0, 10, 40, 50, and 0.1 gives
  // 0, 5, 5, 10.
  const float xs[4] = {r.x, r.x + (narrow ? filled / 2 : b.x), r.x + (narrow ? filled / 2 : filled - b.z),
                       r.x + filled};
  const bool squeezed = caps > 1;
  const float us[4] = {outer.x, squeezed ? inner.x / caps * 0.5f : inner.x,
                       squeezed ? outer.z - inner.x / caps * 0.5f : inner.z, outer.z};
  mesh.Clear();
  const Color32 tint = color();
  for (int i = 0; i < 3; ++i) {
    mesh.AddQuad({xs[i], r.y}, {xs[i + 1], r.y + r.height}, tint, {us[i], outer.y}, {us[i + 1], outer.w});
  }
}

}  // namespace waystone
