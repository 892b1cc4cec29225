#pragma once

#include "engine/canvas/text/font.h"
#include "engine/render/shading/material.h"
#include "engine/render/textures/sprite.h"

namespace waystone {

/// What a rich text is set in: a font, those that supply what it lacks, and a material. A ".font" file.
class FontAsset final : public Asset {
 public:
  /// Of the default font.
  static FontAsset& defaultAsset();

  /// Made of the distance-field shader at first use, unless one was set.
  const Ref<Material>& material();
  void set_material(Handle<Material> material) { m_Material = material; }

  /// None stands for the default font.
  Ref<Font> font;
  std::vector<Ref<Font>> fallbacks;

 private:
  Ref<Material> m_Material;
};

/// The pictures that "<sprite=3>" and "<sprite name=coin>" put into a rich text. All are of one texture.
/// A ".sprites" file.
class SpriteAsset final : public Asset {
 public:
  /// Empty when there is none.
  Handle<Sprite> Find(int index) const;
  Handle<Sprite> Find(std::string_view name) const;

  /// Made of the default shader at first use, unless one was set.
  const Ref<Material>& material();
  void set_material(Handle<Material> material) { m_Material = material; }

  std::vector<Ref<Sprite>> sprites;
  /// The height of a picture, as a multiple of the font size.
  float scale = 1;

 private:
  Ref<Material> m_Material;
};

}  // namespace waystone
