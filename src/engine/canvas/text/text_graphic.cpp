/*
 * Keeps a text's layout current on demand: a change only marks it stale, and whoever next asks for
 * a size or the layout sets off the parsing, and for the layout also the arranging, that is due.
 */
#include "engine/canvas/text/text_graphic.h"

#include "engine/canvas/text/glyph_atlas.h"

namespace waystone {

void TextGraphic::SetTextDirty() {
  m_IsParsed = false;
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextGraphic::Parse() {
  // The flag covers changed settings; the comparison catches a derived class that wrote m_Text
  // without SetTextDirty.
  if (m_IsParsed && m_ParsedText == m_Text) return;
  m_Layout.SetText(m_Text,
                   {m_SupportRichText ? markup() : Markup::None, m_FontSize, m_FontStyle, inlineSprites()},
                   fonts());
  m_ParsedText = m_Text;
  m_IsParsed = true;
  // SetText drops the arranged lines, so the next layout() must arrange even in an unchanged
  // frame.
  m_ArrangedIn.reset();
}

float TextGraphic::preferredWidth() {
  Parse();
  return m_Layout.Measure(c_Infinity, lineSpacing()).x;
}

float TextGraphic::preferredHeight() {
  Parse();
  const bool wraps = horizontalOverflow() == HorizontalWrapMode::Wrap;
  return m_Layout.Measure(wraps ? rectTransform().rect().width : c_Infinity, lineSpacing()).y;
}

const TextLayout& TextGraphic::layout() {
  Parse();
  m_Frame.rect = rectTransform().rect();
  if (std::exchange(m_ArrangedIn, m_Frame) != m_Frame) m_Layout.Arrange(m_Frame);
  return m_Layout;
}

Handle<Texture> TextGraphic::mainTexture() const { return atlas().texture(); }

Color TextGraphic::ColorOf(const StyledCharacter& character) const {
  const Color own = color();
  if (!character.color) return own;
  const Color tagged = character.color->ToColor();
  return tagged.WithAlpha(tagged.a * own.a);
}

std::array<Vertex, 4> TextGraphic::GlyphQuad(Vector2 pen, Rect rect, Rect uv, Color32 color, bool italic) {
  constexpr float c_ItalicSlant = 0.2f;
  const auto corner = [&](Vector2 share) {
    Vector2 offset = rect.min() + Scale(rect.size(), share);
    // The shift grows with the height above the pen, so the baseline stays put: 10 units up moves
    // 2 to the right, 10 down 2 to the left.
    if (italic) offset.x += offset.y * c_ItalicSlant;
    return Vertex{Vector3(pen + offset), color, uv.min() + Scale(uv.size(), share)};
  };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

}  // namespace waystone
