#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/render/textures/sprite.h"

namespace waystone {

/// The mesh of one sprite, rebuilt only when what it shows changes.
class SpriteQuad {
 public:
  Mesh& Update(const Sprite& sprite, Color32 color, Vector2 flip = Vector2::one);

 private:
  Ref<Mesh> m_Mesh;
  std::tuple<int, Color32, Vector2> m_Shown;
};

/// Draws a sprite in its object's x-y plane. Its material sees the texture as "_MainTex".
class SpriteRenderer final : public Renderer {
 public:
  Ref<Sprite> sprite;
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;

 private:
  Bounds localBounds() const override;
  Mesh* PrepareMesh(const View& view) override;
  Material& defaultMaterial() const override { return Material::Shared("Sprites/Default"); }
  const MaterialPropertyBlock* PropertiesOf(int slot) override;
  Vector2 flip() const { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}; }

  SpriteQuad m_Quad;
  MaterialPropertyBlock m_Properties;
};

/// The shape inside or outside which renderers with a mask interaction show. It is not seen itself.
class SpriteMask final : public Component, public Drawable {
 public:
  Ref<Sprite> sprite;
  /// Where the sprite's alpha is lower, it is outside.
  float alphaCutoff = 0.2f;
  /// Limits it to the renderers above the back of the range, up to and with its front.
  bool isCustomRangeActive = false;
  int frontSortingLayer = 0;
  int frontSortingOrder = 0;
  int backSortingLayer = 0;
  int backSortingOrder = 0;

 private:
  void OnEnable() override { ShowDrawable(); }
  void OnDisable() override { HideDrawable(); }
  void CollectDraws(DrawList& list) override;

  SpriteQuad m_Quad;
  MaterialPropertyBlock m_Properties;
};

}  // namespace waystone
