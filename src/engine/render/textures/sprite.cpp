/*
 * Describes a checked rectangle of a texture and converts it to units and to texture coordinates.
 * The texture's size is copied at construction, and both the check and the later coordinates use
 * that copy. An atlas finds such sprites by name.
 */
#include "engine/render/textures/sprite.h"

namespace waystone {

Sprite::Sprite(Texture& texture) : Sprite(texture, {Vector2::zero, texture.size()}) {
  set_name(texture.name());
}

Sprite::Sprite(Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_Texture(texture),
      m_TextureSize(texture.size()),
      m_Rect(rect),
      m_Pivot(pivot),
      m_Border(border),
      m_PixelsPerUnit(pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) throw Error("a sprite's pixels per unit must be above 0");
  // Negating the whole condition makes a NaN fail as well, since each comparison with NaN is
  // false.
  if (!(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.xMax() <= m_TextureSize.x &&
        rect.yMax() <= m_TextureSize.y)) {
    throw Error("the sprite does not lie inside its texture of {0} x {1}", texture.width(), texture.height());
  }
}

Bounds Sprite::bounds() const {
  // 200 x 100 pixels at 100 per unit give 2 x 1 units; with the pivot at (0, 0) the centre is (1,
  // 0.5).
  const Vector2 size = m_Rect.size() / m_PixelsPerUnit;
  return {Vector3(size / 2 - Scale(size, m_Pivot)), Vector3(size)};
}

// The margin's right and top count inwards from the far edges.
Vector4 Sprite::UVInside(Vector4 margin) const {
  return {(m_Rect.x + margin.x) / m_TextureSize.x, (m_Rect.y + margin.y) / m_TextureSize.y,
          (m_Rect.xMax() - margin.z) / m_TextureSize.x, (m_Rect.yMax() - margin.w) / m_TextureSize.y};
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = m_Sprites.find(name);
  return found == m_Sprites.end() ? nullptr : found->second;
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
  std::vector<Ref<Sprite>> sprites;
  for (const auto& [name, sprite] : m_Sprites) sprites.push_back(sprite);
  return sprites;
}

}  // namespace waystone
