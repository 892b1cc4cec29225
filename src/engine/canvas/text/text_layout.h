#pragma once

#include <span>

#include "engine/base/geometry.h"
#include "engine/canvas/text/font.h"
#include "engine/canvas/text/markup.h"

namespace waystone {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
/// The first line always shows. Ellipsis also shortens lines that are too wide.
enum class VerticalWrapMode { Truncate, Overflow, Ellipsis };

/// Where the characters of a text lie in its rectangle. It needs no graphics device.
///
/// Characters are counted as shown: code points, without tags. A caret at index i stands before
/// character i, and one at the count stands after the last.
class TextLayout {
 public:
  struct Fonts {
    Font& main;
    std::span<const Ref<Font>> fallbacks;
  };
  struct Frame {
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool operator==(const Frame&) const = default;
  };
  static constexpr char32_t c_NoBreakSpace = U'\u00A0';
  /// Bold type is wider by this share of its size.
  static constexpr float c_BoldWidth = 1.0f / 28;
  enum class Break : uint8_t { Never, Allowed, Always };

  struct Glyph {
    /// Empty for blanks and sprites.
    Handle<Font> font;
    uint32_t index = 0;
    float advance = 0;
    /// Added to the advance unless the line ends here.
    float kerning = 0;
    float ascent = 0, descent = 0;
    Break breakAfter = Break::Never;
    /// The pen, in the rectangle's space.
    float x = 0;
  };
  struct Line {
    /// Its characters, with the blanks and the line feed that end it.
    int first = 0, end = 0;
    /// Those that are drawn: none of a line that is cut off.
    int shownEnd = 0;
    float left = 0, width = 0;
    float baseline = 0, ascent = 0, descent = 0;
    /// Whether an ellipsis follows what is shown.
    bool isShortened = false;

    float top() const { return baseline + ascent; }
    float bottom() const { return baseline - descent; }
  };

  /// Parses and measures. Arrange must follow before anything is asked for but sizes.
  void SetText(std::string_view source, const StyledText::Options& options, const Fonts& fonts);
  void Arrange(const Frame& frame);
  /// What all of it takes when its lines break at `width`. It leaves the arrangement alone.
  Vector2 Measure(float width, float lineSpacing) const;

  std::span<const StyledCharacter> characters() const { return m_Text.characters; }
  std::span<const TextLink> links() const { return m_Text.links; }
  /// One for each character.
  std::span<const Glyph> glyphs() const { return m_Glyphs; }
  /// From the top. There is always one.
  std::span<const Line> lines() const { return m_Lines; }

  /// Shows `visit` the style, the glyph and the pen of each character that is drawn, and of each ellipsis.
  void ForEachShown(const auto& visit) const;

  // Indexes are clamped, and points are in the rectangle's space.
  int LineOf(int index) const;
  /// Of no width, and as high as its line.
  Rect CaretRect(int index) const;
  /// The nearest place for a caret.
  int CaretIndexAt(Vector2 point) const;
  /// The shown character that covers the point, or -1.
  int CharacterAt(Vector2 point) const;

 private:
  /// Whether the text has regional indicators.
  bool ShapeAll(const Fonts& fonts);
  /// Between neighbours in the same font.
  void Kern();
  void FindBreaks(bool hasIndicators);
  /// Whether a no-break space ties a character to the one before it.
  bool IsGlued(int index) const;
  Line TakeLine(int first, float width) const;
  int EndOfLine(int first, float width) const;
  int BreakInWord(int first, int tooFar) const;
  /// Shows `visit` each line, with baselines that count down from a top of 0.
  void ForEachLine(float width, float lineSpacing, const auto& visit) const;
  float WidthOf(int first, int end) const;
  int CutOff(const Frame& frame);
  void Shorten(Line& line, float width) const;
  void Align(const Frame& frame, int shownLines);

  StyledText m_Text;
  std::vector<Glyph> m_Glyphs;
  std::vector<Line> m_Lines;
  StyledCharacter m_EllipsisStyle;
  Glyph m_Ellipsis;
  /// Of a line without characters.
  float m_Ascent = 0, m_Descent = 0;
};

inline bool TextLayout::IsGlued(int index) const {
  return m_Text.characters[index - 1].code == c_NoBreakSpace ||
         m_Text.characters[index].code == c_NoBreakSpace;
}

void TextLayout::ForEachShown(const auto& visit) const {
  for (const Line& line : m_Lines) {
    for (int i = line.first; i < line.shownEnd; ++i) {
      visit(m_Text.characters[i], m_Glyphs[i], Vector2(m_Glyphs[i].x, line.baseline));
    }
    if (!line.isShortened) continue;
    visit(m_EllipsisStyle, m_Ellipsis, Vector2(line.left + line.width - m_Ellipsis.advance, line.baseline));
  }
}

}  // namespace waystone
