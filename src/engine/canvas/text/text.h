#pragma once

#include "engine/canvas/text/text_graphic.h"

namespace waystone {

/// Plain text. Its glyphs are drawn for the very pixels that they cover at the canvas's scale, which
/// makes it the sharpest at small sizes; RichText bears scaling and turning better.
class Text : public TextGraphic {
 public:
  /// None stands for the default font.
  const Ref<Font>& font() const { return m_Font; }
  void set_font(Handle<Font> font) { ChangeText(m_Font, font); }

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;
  bool snapsToPixels() const override { return true; }
  Markup markup() const override { return Markup::Plain; }
  TextLayout::Fonts fonts() const override { return {m_Font ? *m_Font : Font::defaultFont(), {}}; }
  GlyphAtlas& atlas() const override;

 private:
  Ref<Font> m_Font;
};

}  // namespace waystone
