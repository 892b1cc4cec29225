#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout_source.h"
#include "engine/canvas/text/text_layout.h"

namespace waystone {

class GlyphAtlas;

/// What Text and RichText share: the text, its settings and its layout.
class TextGraphic : public Graphic, public LayoutSource {
 public:
  virtual const std::string& text() const { return m_Text; }
  virtual void set_text(std::string text) { ChangeText(m_Text, text); }
  float fontSize() const { return m_FontSize; }
  void set_fontSize(float size) { ChangeText(m_FontSize, size); }
  FontStyle fontStyle() const { return m_FontStyle; }
  void set_fontStyle(FontStyle style) { ChangeText(m_FontStyle, style); }
  /// Whether tags are understood.
  bool supportRichText() const { return m_SupportRichText; }
  void set_supportRichText(bool support) { ChangeText(m_SupportRichText, support); }
  /// A multiple of the font's own.
  float lineSpacing() const { return m_Frame.lineSpacing; }
  void set_lineSpacing(float spacing) { ChangeText(m_Frame.lineSpacing, spacing); }
  TextAnchor alignment() const { return m_Frame.alignment; }
  void set_alignment(TextAnchor alignment) { ChangeMesh(m_Frame.alignment, alignment); }
  HorizontalWrapMode horizontalOverflow() const { return m_Frame.horizontal; }
  void set_horizontalOverflow(HorizontalWrapMode mode) { ChangeText(m_Frame.horizontal, mode); }
  VerticalWrapMode verticalOverflow() const { return m_Frame.vertical; }
  void set_verticalOverflow(VerticalWrapMode mode) { ChangeMesh(m_Frame.vertical, mode); }

  // All of these are up to date at once, also while it is disabled.
  /// Without wrapping.
  float preferredWidth();
  /// Wrapped at the width of its rectangle.
  float preferredHeight();
  float preferredSize(int axis) override { return axis == 0 ? preferredWidth() : preferredHeight(); }
  /// Lines, links and carets. Good until the text or its rectangle changes.
  const TextLayout& layout();

  Handle<Texture> mainTexture() const override;

 protected:
  virtual Markup markup() const = 0;
  virtual TextLayout::Fonts fonts() const = 0;
  virtual const SpriteAsset* inlineSprites() const { return nullptr; }
  virtual GlyphAtlas& atlas() const = 0;

  /// A tag's colour replaces the text's, but fades with it.
  Color ColorOf(const StyledCharacter& character) const;
  /// `rect` is measured from the pen.
  static std::array<Vertex, 4> GlyphQuad(Vector2 pen, Rect rect, Rect uv, Color32 color, bool italic);

  /// Has the text parsed, laid out and built again.
  void SetTextDirty();
  template <class T>
  void ChangeText(T& setting, const std::type_identity_t<T>& value) {
    if (setting == value) return;
    setting = value;
    SetTextDirty();
  }

  /// A derived class may write it directly: what is written shows at the next rebuild.
  std::string m_Text;
  TextLayout::Frame m_Frame;

 private:
  void Parse();

  float m_FontSize = 14;
  FontStyle m_FontStyle = FontStyle::Normal;
  bool m_SupportRichText = true;

  TextLayout m_Layout;
  /// What m_Layout was made of.
  std::string m_ParsedText;
  bool m_IsParsed = false;
  std::optional<TextLayout::Frame> m_ArrangedIn;
};

}  // namespace waystone
