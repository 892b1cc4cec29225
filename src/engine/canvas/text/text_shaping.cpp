// From a text to its glyphs, their measures and the places where lines may break.

#include <linebreak.h>

#include "engine/canvas/text/text_layout.h"
#include "engine/render/textures/sprite.h"

namespace waystone {
namespace {

using Glyph = TextLayout::Glyph;

constexpr char32_t c_Ellipsis = U'…';
/// Lines break round a sprite as round this.
constexpr char32_t c_Ideograph = U'一';
constexpr float c_SpacesInTab = 4;
/// The share of a sprite that hangs below the baseline.
constexpr float c_SpriteDescent = 0.15f;
/// The line-break library reads this as the end of the text, so U+FFFF goes in as its twin: both are
/// noncharacters and break as letters.
constexpr char32_t c_LibraryEnd = 0xFFFF;
constexpr char32_t c_Noncharacter = 0xFFFE;
constexpr char32_t c_FirstRegionalIndicator = 0x1F1E6;
constexpr char32_t c_LastRegionalIndicator = 0x1F1FF;

bool IsRegionalIndicator(char32_t code) {
  return code >= c_FirstRegionalIndicator && code <= c_LastRegionalIndicator;
}

/// Only the sprite's stand-in can hold one, so the code is read first: a handle's test finds its object.
bool IsSprite(const StyledCharacter& character) {
  return character.code == StyledCharacter::c_Sprite && character.sprite;
}

/// What the line-break library is given for a character. Its tables have no pairs for regional
/// indicators, and it stops on them; one breaks as an ideograph, and the two halves of a flag are
/// glued after the library has run.
utf32_t BreakingCode(const StyledCharacter& character) {
  if (IsRegionalIndicator(character.code) || IsSprite(character)) return c_Ideograph;
  if (character.code == c_LibraryEnd) return c_Noncharacter;
  return character.code;
}

/// What the line-break library is given, kept between texts so that shaping allocates nothing.
std::vector<utf32_t>& BreakingCodes() {
  static std::vector<utf32_t> codes;
  return codes;
}

bool HasNoWidth(char32_t code) {
  return (code < ' ' && code != '\t') || (code >= 0x200B && code <= 0x200F) || code == 0x2060 ||
         code == 0xFEFF || (code >= 0xFE00 && code <= 0xFE0F);
}

struct Found {
  Font& font;
  Font::Glyph glyph;
};

/// Of the fallbacks, then the client's own font; the main font's box when none has the character.
[[gnu::noinline]] Found FallbackFor(char32_t code, const TextLayout::Fonts& fonts) {
  for (const Ref<Font>& fallback : fonts.fallbacks) {
    if (!fallback) continue;
    if (const Font::Glyph glyph = fallback->GlyphOf(code); glyph.index != 0) return {*fallback, glyph};
  }
  Font& last = Font::defaultFont();
  if (const Font::Glyph glyph = last.GlyphOf(code); glyph.index != 0) return {last, glyph};
  return {fonts.main, fonts.main.GlyphOf(code)};
}

/// The first font that has the character, and its glyph there. Most characters are in the main font:
/// that look-up stays short enough to be made in line.
Found FontFor(char32_t code, const TextLayout::Fonts& fonts) {
  if (const Font::Glyph glyph = fonts.main.GlyphOf(code); glyph.index != 0) return {fonts.main, glyph};
  return FallbackFor(code, fonts);
}

Glyph ShapeSprite(const Sprite& sprite, float height) {
  const Rect rect = sprite.rect();
  return {.advance = rect.height > 0 ? height * rect.width / rect.height : 0,
          .ascent = height * (1 - c_SpriteDescent),
          .descent = height * c_SpriteDescent};
}

/// Neither a space nor a sprite's stand-in nor a character of no width, and no special case for the
/// line-break library: Latin letters and signs, and all of Chinese with its punctuation. One test
/// sends most characters down the short road.
bool IsOrdinary(char32_t code) {
  constexpr char32_t c_AfterAscii = 0x7F, c_FirstSymbols = 0x2100, c_FirstSelectors = 0xFE00;
  return (code > ' ' && code < c_AfterAscii) || (code >= c_FirstSymbols && code < c_FirstSelectors);
}

// The heights are always the main font's, so that a character from another does not move its line.
void ShapeOrdinary(const StyledCharacter& character, const TextLayout::Fonts& fonts, Glyph& glyph) {
  const auto [font, found] = FontFor(character.code, fonts);
  glyph = {.font = font,
           .index = found.index,
           .advance = (found.advance + (character.bold ? TextLayout::c_BoldWidth : 0)) * character.size,
           .ascent = fonts.main.ascent() * character.size,
           .descent = fonts.main.descent() * character.size};
}

Glyph Shape(const StyledCharacter& character, const TextLayout::Fonts& fonts) {
  if (IsSprite(character)) return ShapeSprite(*character.sprite, character.size);
  Glyph glyph{.ascent = fonts.main.ascent() * character.size,
              .descent = fonts.main.descent() * character.size};
  if (HasNoWidth(character.code)) return glyph;

  const bool isSpace =
      character.code == ' ' || character.code == '\t' || character.code == TextLayout::c_NoBreakSpace;
  const char32_t code = isSpace ? ' ' : character.code;
  const auto [font, found] = FontFor(code, fonts);
  glyph.advance = (found.advance + (character.bold ? TextLayout::c_BoldWidth : 0)) * character.size;
  if (character.code == '\t') glyph.advance *= c_SpacesInTab;
  if (isSpace) return glyph;
  glyph.font = font;
  glyph.index = found.index;
  return glyph;
}

}  // namespace

void TextLayout::SetText(std::string_view source, const StyledText::Options& options, const Fonts& fonts) {
  m_Text.Parse(source, options);
  m_Lines.assign(1, {});
  const bool hasIndicators = ShapeAll(fonts);
  FindBreaks(hasIndicators);

  m_EllipsisStyle = {.code = c_Ellipsis, .size = StyledText::UsableSize(options.size)};
  m_Ellipsis = Shape(m_EllipsisStyle, fonts);
  m_Ascent = m_Ellipsis.ascent;
  m_Descent = m_Ellipsis.descent;
}

// One pass over the characters gives each its glyph, the kerning before it and its code for the
// line-break library: a long text is walked once here, not three times.
bool TextLayout::ShapeAll(const Fonts& fonts) {
  const std::span<const StyledCharacter> characters = m_Text.characters;
  std::vector<utf32_t>& codes = BreakingCodes();
  m_Glyphs.resize(characters.size());
  codes.resize(characters.size());
  bool hasIndicators = false;
  bool hasOtherFonts = false;
  for (size_t i = 0; i < characters.size(); ++i) {
    const StyledCharacter& character = characters[i];
    Glyph& glyph = m_Glyphs[i];
    if (IsOrdinary(character.code)) {
      ShapeOrdinary(character, fonts, glyph);
      codes[i] = character.code;
    } else {
      glyph = Shape(character, fonts);
      codes[i] = BreakingCode(character);
      hasIndicators |= IsRegionalIndicator(character.code);
    }
    hasOtherFonts |= glyph.font.instanceId() != 0 && glyph.font.instanceId() != fonts.main.instanceId();
  }
  // A text in one font without kerning, as most are, needs no second pass.
  if (hasOtherFonts || fonts.main.hasKerning()) Kern();
  return hasIndicators;
}

void TextLayout::Kern() {
  // Whether a font kerns is asked once for each run of characters in it.
  int runFont = 0;
  Font* kerningFont = nullptr;
  for (size_t i = 1; i < m_Glyphs.size(); ++i) {
    Glyph& left = m_Glyphs[i - 1];
    const Glyph& right = m_Glyphs[i];
    if (left.font.instanceId() == 0 || left.font != right.font) continue;
    if (left.font.instanceId() != runFont) {
      runFont = left.font.instanceId();
      kerningFont = left.font.Get();
      if (kerningFont && !kerningFont->hasKerning()) kerningFont = nullptr;
    }
    if (kerningFont) left.kerning = kerningFont->Kerning(left.index, right.index) * m_Text.characters[i].size;
  }
}

void TextLayout::FindBreaks(bool hasIndicators) {
  [[maybe_unused]] static const bool c_HasTables = (init_linebreak(), true);
  static std::vector<char> breaks;
  if (m_Glyphs.empty()) return;
  const std::vector<utf32_t>& codes = BreakingCodes();
  breaks.resize(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());

  // Regional indicators pair up from the first of a run: a line may break between two flags, never
  // inside one. A sprite's stand-in is no indicator. A no-break space goes to the library as itself.
  const std::span<const StyledCharacter> characters = m_Text.characters;
  bool opensPair = false;
  const size_t last = codes.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    if (hasIndicators) opensPair = IsRegionalIndicator(characters[i].code) && !opensPair;
    if (breaks[i] == LINEBREAK_MUSTBREAK) {
      m_Glyphs[i].breakAfter = Break::Always;
    } else if (breaks[i] == LINEBREAK_ALLOWBREAK && codes[i] != c_NoBreakSpace &&
               codes[i + 1] != c_NoBreakSpace &&
               !(opensPair && IsRegionalIndicator(characters[i + 1].code))) {
      m_Glyphs[i].breakAfter = Break::Allowed;
    }
  }
  // The library ends every text with a forced break.
  if (codes[last] == '\n') m_Glyphs[last].breakAfter = Break::Always;
}

}  // namespace waystone
