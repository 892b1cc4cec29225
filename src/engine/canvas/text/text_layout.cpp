/*
 * Breaks shaped glyphs into lines, hides or shortens what does not fit, and places the lines in a
 * rectangle. Measuring and arranging walk lines through the same code, so their sizes agree.
 * Arrange stacks the lines downward from 0, decides what is shown, and only then moves them into
 * the rectangle. The caret and point queries read those final positions.
 */
#include "engine/canvas/text/text_layout.h"

namespace waystone {
namespace {

/// A text that was given exactly its preferred size must fit, whatever rounding did to that.
constexpr float c_Slack = 0.01f;
constexpr int c_AnchorsInRow = 3;

/// These may hang over the end of a line.
bool IsBlank(char32_t code) { return code <= ' ' || code == U'\u3000'; }

}  // namespace

float TextLayout::WidthOf(int first, int end) const {
  float width = 0;
  for (int i = first; i < end; ++i) width += m_Glyphs[i].advance + (i + 1 < end ? m_Glyphs[i].kerning : 0);
  return width;
}

int TextLayout::EndOfLine(int first, float width) const {
  float pen = 0;
  int lastBreak = first;
  for (int i = first; i < Count(m_Glyphs); ++i) {
    const Glyph& glyph = m_Glyphs[i];
    // The first character is taken even when it is too wide, so a line never stays empty while
    // characters are left. With advances of 10, a width of 35 and a break allowed after the space,
    // "ab cd" is too wide at c and ends at 3.
    if (i > first && pen + glyph.advance > width + c_Slack && !IsBlank(m_Text.characters[i].code)) {
      if (lastBreak > first) return lastBreak;
      if (const int end = BreakInWord(first, i); end > first) return end;
    }
    pen += glyph.advance + glyph.kerning;
    if (glyph.breakAfter == Break::Always) return i + 1;
    if (glyph.breakAfter == Break::Allowed) lastBreak = i + 1;
  }
  return Count(m_Glyphs);
}

/// For a word that is wider than the line. `first` when there is no place.
int TextLayout::BreakInWord(int first, int tooFar) const {
  // Bounds the search through a long run of glued characters. When it finds nothing, the caller
  // lets the line run on past the width.
  constexpr int c_MaxStepsBack = 16;
  for (int end = tooFar; end > std::max(first, tooFar - c_MaxStepsBack); --end) {
    if (!IsGlued(end)) return end;
  }
  return first;
}

TextLayout::Line TextLayout::TakeLine(int first, float width) const {
  Line line{.first = first, .end = EndOfLine(first, width)};
  line.shownEnd = line.end;
  // True only past the last character: for an empty text or after a final line feed.
  if (line.end == first) {
    line.ascent = m_Ascent;
    line.descent = m_Descent;
    return line;
  }
  // Heights and width in one pass, the width summed as WidthOf sums it.
  for (int i = first; i < line.end; ++i) {
    const Glyph& glyph = m_Glyphs[i];
    line.ascent = std::max(line.ascent, glyph.ascent);
    line.descent = std::max(line.descent, glyph.descent);
    line.width += glyph.advance + (i + 1 < line.end ? glyph.kerning : 0);
  }
  const bool isWrapped = line.end < Count(m_Glyphs) && m_Glyphs[line.end - 1].breakAfter != Break::Always;
  // Trailing blanks leave the width only on a line that wrapped or is too wide; otherwise they
  // count, for alignment too.
  if (isWrapped || line.width > width + c_Slack) {
    while (line.shownEnd > first && IsBlank(m_Text.characters[line.shownEnd - 1].code)) --line.shownEnd;
    if (line.shownEnd < line.end) line.width = WidthOf(first, line.shownEnd);
  }
  return line;
}

void TextLayout::ForEachLine(float width, float lineSpacing, const auto& visit) const {
  Line line = TakeLine(0, width);
  // Puts the first top at 0. With an ascent of 8, a descent of 2 and a spacing of 1.5, the
  // baselines are -8, -23, -38.
  line.baseline = -line.ascent;
  visit(line);
  // After a final line feed comes an empty line.
  while (line.end < Count(m_Glyphs) ||
         (line.end > line.first && m_Glyphs.back().breakAfter == Break::Always)) {
    const Line above = std::exchange(line, TakeLine(line.end, width));
    line.baseline = above.baseline - (above.descent + line.ascent) * lineSpacing;
    visit(line);
  }
}

Vector2 TextLayout::Measure(float width, float lineSpacing) const {
  Vector2 size;
  ForEachLine(width, lineSpacing, [&](const Line& line) { size = Max(size, {line.width, -line.bottom()}); });
  return size;
}

void TextLayout::Arrange(const Frame& frame) {
  m_Lines.clear();
  const float width = frame.horizontal == HorizontalWrapMode::Wrap ? frame.rect.width : c_Infinity;
  ForEachLine(width, frame.lineSpacing, [&](const Line& line) { m_Lines.push_back(line); });
  Align(frame, CutOff(frame));
}

/// Returns how many lines are shown.
int TextLayout::CutOff(const Frame& frame) {
  if (frame.vertical == VerticalWrapMode::Overflow) return Count(m_Lines);
  int shown = 1;
  while (shown < Count(m_Lines) && -m_Lines[shown].bottom() <= frame.rect.height + c_Slack) ++shown;
  for (Line& line : std::span(m_Lines).subspan(shown)) line.shownEnd = line.first;
  if (frame.vertical != VerticalWrapMode::Ellipsis) return shown;
  for (int i = 0; i < shown; ++i) {
    Line& line = m_Lines[i];
    const bool hidesMore = i + 1 == shown && line.end < Count(m_Glyphs);
    if (hidesMore || line.width > frame.rect.width + c_Slack) Shorten(line, frame.rect.width);
  }
  return shown;
}

void TextLayout::Shorten(Line& line, float width) const {
  // The ellipsis takes its room first, and stays even when no character fits beside it.
  float pen = m_Ellipsis.advance;
  int end = line.first;
  for (; end < line.shownEnd && pen + m_Glyphs[end].advance <= width + c_Slack; ++end) {
    pen += m_Glyphs[end].advance + m_Glyphs[end].kerning;
  }
  line.shownEnd = end;
  line.width = WidthOf(line.first, end) + m_Ellipsis.advance;
  line.isShortened = true;
}

void TextLayout::Align(const Frame& frame, int shownLines) {
  // Relies on the anchors being listed row by row: MiddleRight is 5, so row 1 and column 2.
  const auto [row, column] = std::div(static_cast<int>(frame.alignment), c_AnchorsInRow);
  // The bottom is negative, so this subtracts the height used. For a text that is too tall the
  // result is negative, and a lower anchor lets it spill over the top.
  const float spareHeight = frame.rect.height + m_Lines[shownLines - 1].bottom();
  const float top = frame.rect.yMax() - spareHeight * static_cast<float>(row) / 2;
  for (Line& line : m_Lines) {
    line.baseline += top;
    line.left = frame.rect.x + (frame.rect.width - line.width) * static_cast<float>(column) / 2;
    float pen = line.left;
    // Runs to end, not shownEnd, because carets also stand at characters that are not drawn.
    for (Glyph& glyph : std::span(m_Glyphs).subspan(line.first, line.end - line.first)) {
      glyph.x = std::exchange(pen, pen + glyph.advance + glyph.kerning);
    }
  }
}

int TextLayout::LineOf(int index) const {
  const auto after = std::ranges::upper_bound(m_Lines, std::max(index, 0), {}, &Line::first);
  return static_cast<int>(after - m_Lines.begin()) - 1;
}

Rect TextLayout::CaretRect(int index) const {
  const Line& line = m_Lines[LineOf(index)];
  float x = line.left;
  // Only the last line gets here with characters, as an index at another line's end belongs to the
  // next line.
  if (index >= line.end && line.end > line.first) {
    x = m_Glyphs[line.end - 1].x + m_Glyphs[line.end - 1].advance;
  } else if (index > line.first && index < line.end) {
    x = m_Glyphs[index].x;
  }
  return {x, line.bottom(), 0, line.ascent + line.descent};
}

int TextLayout::CaretIndexAt(Vector2 point) const {
  // The last line is left out of the search, so it is the answer for a point below all the others.
  const auto line = std::find_if(m_Lines.begin(), m_Lines.end() - 1,
                                 [&](const Line& row) { return point.y >= row.bottom(); });
  // The place after the last character of a line is the start of the next.
  const int last = line + 1 == m_Lines.end() ? line->end : line->end - 1;
  int index = line->first;
  while (index < last && point.x > m_Glyphs[index].x + m_Glyphs[index].advance / 2) ++index;
  return index;
}

int TextLayout::CharacterAt(Vector2 point) const {
  for (const Line& line : m_Lines) {
    if (point.y < line.bottom() || point.y > line.top()) continue;
    for (int i = line.first; i < line.shownEnd; ++i) {
      if (point.x >= m_Glyphs[i].x && point.x < m_Glyphs[i].x + m_Glyphs[i].advance) return i;
    }
  }
  return -1;
}

}  // namespace waystone
