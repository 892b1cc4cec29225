#pragma once

#include <map>

#include "engine/base/geometry.h"
#include "engine/render/textures/texture.h"

namespace waystone {

/// A rectangle of a texture, for images and sprite renderers. It never changes.
class Sprite final : public Asset {
 public:
  static constexpr float c_DefaultPixelsPerUnit = 100;

  /// The whole texture, under its name.
  explicit Sprite(Texture& texture);
  Sprite(Texture& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = c_DefaultPixelsPerUnit, Vector4 border = {});

  const Ref<Texture>& texture() const { return m_Texture; }
  /// In pixels of the texture.
  Rect rect() const { return m_Rect; }
  /// As a fraction of the rectangle.
  Vector2 pivot() const { return m_Pivot; }
  /// The pixels that slicing does not stretch: left, bottom, right, top.
  Vector4 border() const { return m_Border; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  /// In units, round the pivot.
  Bounds bounds() const;

  // Texture coordinates of the rectangle, and of what lies inside the border: left, bottom, right, top.
  Vector4 outerUV() const { return UVInside({}); }
  Vector4 innerUV() const { return UVInside(m_Border); }

 private:
  Vector4 UVInside(Vector4 margin) const;

  Ref<Texture> m_Texture;
  Vector2 m_TextureSize;
  Rect m_Rect;
  Vector2 m_Pivot;
  Vector4 m_Border;
  float m_PixelsPerUnit;
};

/// Named sprites of one texture.
class SpriteAtlas final : public Asset {
 public:
  void Add(Sprite& sprite) { m_Sprites[sprite.name()] = sprite; }
  /// Empty for an unknown name.
  Ref<Sprite> GetSprite(std::string_view name) const;
  /// In the order of their names.
  std::vector<Ref<Sprite>> GetSprites() const;

 private:
  std::map<std::string, Ref<Sprite>, std::less<>> m_Sprites;
};

}  // namespace waystone
