#pragma once

#include "engine/canvas/text/font_asset.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

class RichText;

/// Colours for the corners of each character, which multiply its own.
struct VertexGradient {
  Color topLeft = Color::white;
  Color topRight = Color::white;
  Color bottomLeft = Color::white;
  Color bottomRight = Color::white;
  bool operator==(const VertexGradient&) const = default;
};
/// Which corners of a gradient count: the top left one; the top two; the left two; all.
enum class ColorMode { Single, HorizontalGradient, VerticalGradient, FourCornersGradient };

/// Draws the inline sprites of a rich text, or its characters from fallback fonts. The text makes it,
/// on a hidden child, when it first needs it.
class RichTextSubMesh final : public Graphic {
 public:
  static constexpr std::string_view c_ObjectName = "SubMesh";

  /// Its own, else the sprite asset's or the text's.
  Ref<Material> material() const override;
  Handle<Texture> mainTexture() const override { return m_Texture; }
  bool raycastTarget() const override { return false; }
  /// Draws through a gray copy of its material, or no longer.
  void SetGray(bool gray);
  Ref<Material> materialForRendering() override;

 private:
  template <class>
  friend struct Bindings;
  friend class RichText;

  // A clone was given the shared material of its original as its own.
  void OnWake() override { m_Material = nullptr; }
  void OnPopulateMesh(VertexBuffer& mesh) override { mesh.Append(m_Quads); }
  void Show(const VertexBuffer& quads, Handle<Texture> texture, Handle<Material> material);

  static inline Ref<Material> s_GraySubMeshMaterial;

  /// Stored, so that the clone of a text finds the sub-meshes that were cloned with it.
  bool m_DrawsSprites = false;
  bool m_IsGray = false;
  VertexBuffer m_Quads;
  Ref<Texture> m_Texture;
  Ref<Material> m_SharedMaterial;
};

/// Text drawn from distance fields, which stays sharp at any scale, with gradients, inline sprites and
/// links. Outline and underlay are properties of its material: see resources/shaders/canvas.
class RichText : public TextGraphic {
 public:
  RichText() { m_Frame.vertical = VerticalWrapMode::Overflow; }

  /// Never empty: the default one until another is set.
  Ref<FontAsset> font() const { return m_Font ? m_Font : Ref<FontAsset>(FontAsset::defaultAsset()); }
  void set_font(Handle<FontAsset> font);
  const Ref<SpriteAsset>& spriteAsset() const { return m_SpriteAsset; }
  void set_spriteAsset(Handle<SpriteAsset> asset) { ChangeText(m_SpriteAsset, asset); }

  /// Its own, else the font asset's. Other texts may share it.
  Ref<Material> material() const override { return m_Material ? m_Material : font()->material(); }
  /// A material that only this text has, copied from the shared one if need be.
  Ref<Material> fontMaterial();
  void set_fontMaterial(Handle<Material> material);
  // Of the font material. A width of 1 is an eighth of the font size.
  float outlineWidth() const;
  void set_outlineWidth(float width);
  Color outlineColor() const;
  void set_outlineColor(Color color);

  /// Of its colour.
  float alpha() const { return color().a; }
  void set_alpha(float alpha) { set_color(color().WithAlpha(alpha)); }
  bool enableVertexGradient() const { return m_EnableVertexGradient; }
  void set_enableVertexGradient(bool enable) { ChangeMesh(m_EnableVertexGradient, enable); }
  VertexGradient colorGradient() const { return m_Gradient; }
  void set_colorGradient(VertexGradient gradient) { ChangeMesh(m_Gradient, gradient); }
  ColorMode colorMode() const { return m_ColorMode; }
  void set_colorMode(ColorMode mode) { ChangeMesh(m_ColorMode, mode); }
  /// Whether sprites take the colour of the text round them, and not only its alpha.
  bool tintAllSprites() const { return m_TintAllSprites; }
  void set_tintAllSprites(bool tint) { ChangeMesh(m_TintAllSprites, tint); }

  std::vector<TextLink> links() { return {layout().links().begin(), layout().links().end()}; }
  /// The index of the link under a point of the screen, or -1.
  int FindIntersectingLink(Vector2 screenPoint, Camera* eventCamera);
  /// Those made so far.
  std::vector<Handle<RichTextSubMesh>> subMeshes() const;

  void SetMaterialDirty() override;

 protected:
  /// The last word on the quads of a sub-mesh.
  virtual void ModifySubMesh(VertexBuffer& /*quads*/) {}

  void OnPopulateMesh(VertexBuffer& mesh) override;
  void OnTintChanged() override;
  void OnDisable() override;
  void OnDestroy() override;
  Markup markup() const override { return Markup::Rich; }
  TextLayout::Fonts fonts() const override;
  const SpriteAsset* inlineSprites() const override { return m_SpriteAsset.Get(); }
  GlyphAtlas& atlas() const override;

  VertexGradient m_Gradient;

 private:
  template <class>
  friend struct Bindings;

  void AddGlyph(VertexBuffer& quads, const StyledCharacter& character, const TextLayout::Glyph& glyph,
                Vector2 pen) const;
  void AddSprite(VertexBuffer& quads, const StyledCharacter& character, const TextLayout::Glyph& glyph,
                 Vector2 pen) const;
  void AddUnderline(VertexBuffer& quads, const StyledCharacter& character, const TextLayout::Glyph& glyph,
                    Vector2 pen) const;
  void ForEachSubMesh(const auto& visit) const;
  void ShowInSubMesh(bool ofSprites, VertexBuffer& quads, Handle<Texture> texture, Handle<Material> material);
  RichTextSubMesh& MakeSubMesh(bool ofSprites);
  std::array<Color, 4> cornerColors() const;

  Ref<FontAsset> m_Font;
  Ref<SpriteAsset> m_SpriteAsset;
  /// The material, while it is one that fontMaterial made or was given.
  Handle<Material> m_OwnMaterial;
  bool m_EnableVertexGradient = false;
  ColorMode m_ColorMode = ColorMode::FourCornersGradient;
  bool m_TintAllSprites = false;
};

}  // namespace waystone
