/*
 * Fits the edited text into the label and draws the caret, the selection and the composition's
 * underline over it. Refresh lays out the whole text, lets one of the two scroll methods choose
 * m_FirstShown and an end from that layout, and then leaves just that part in the label. From then
 * on the label's layout counts from m_FirstShown, so ShowMarks and MarkRange subtract it and
 * MoveCaretTo adds it.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr float c_BlinkSeconds = 1;
constexpr float c_StrokeWidth = 1;

}  // namespace

std::u32string InputField::displayedText() const {
  std::u32string text = m_Editor.text();
  // Masking comes after this insertion and line feeds are replaced one for one, so the length
  // stays that of text and composition together: "ab" with "xy" at 1 becomes "axyb", and as a
  // password "****".
  text.insert(m_Editor.caret(), m_Composition);
  if (m_ContentType == ContentType::Password) text.assign(text.size(), '*');
  if (!isMultiLine()) std::ranges::replace(text, U'\n', U' ');
  return text;
}

// Leaves the whole text in the label. The shown part has to be put back afterwards, as Refresh
// does itself and OnKeystroke does after MoveByLine.
const TextLayout& InputField::LayOutWhole(std::u32string_view text) {
  m_Label->set_supportRichText(false);
  m_Label->set_horizontalOverflow(isMultiLine() ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
  m_Label->set_verticalOverflow(VerticalWrapMode::Overflow);
  m_Label->set_text(FromCodePoints(text));
  return m_Label->layout();
}

void InputField::Refresh() {
  if (!isActiveAndEnabled()) return;
  const std::u32string text = displayedText();
  if (m_Placeholder) m_Placeholder->set_enabled(text.empty());
  if (!m_Label) return;
  m_LabelRect = m_Label->rectTransform().rect();
  // Starts the blinking anew, so that the caret is visible right after a change.
  m_BlinkStart = Time::unscaledTime();
  if (!m_IsFocused) m_FirstShown = 0;
  const TextLayout& whole = LayOutWhole(text);
  const int end = isMultiLine() ? ScrollByLines(whole) : ScrollSideways(whole);
  m_FirstShown = std::min(m_FirstShown, Count(text));
  m_Label->set_text(FromCodePoints(text.substr(m_FirstShown, end - m_FirstShown)));
}

// The start moves on just until the caret fits, then goes back while the rest of the text fits,
// which leaves no gap after a deletion. With characters 10 wide, a label of 50 and the caret after
// 7 of 8, the start goes from 0 to 2 and the end stays at 7.
int InputField::ScrollSideways(const TextLayout& whole) {
  const int count = Count(whole.characters());
  const int caret = m_IsFocused ? std::min(displayedCaret(), count) : 0;
  const auto fits = [&](int from, int to) {
    return whole.CaretRect(to).x - whole.CaretRect(from).x <= m_LabelRect.width;
  };
  int& first = m_FirstShown = std::min(m_FirstShown, caret);
  while (first < caret && !fits(first, caret)) ++first;
  while (first > 0 && fits(first - 1, count)) --first;
  int end = caret;
  while (end < count && fits(first, end + 1)) ++end;
  return end;
}

int InputField::ScrollByLines(const TextLayout& whole) {
  const std::span<const TextLayout::Line> lines = whole.lines();
  const int lastLine = Count(lines) - 1;
  const int caretLine = m_IsFocused ? whole.LineOf(displayedCaret()) : 0;
  const auto fits = [&](int from, int to) {
    return lines[from].top() - lines[to].bottom() <= m_LabelRect.height;
  };
  // The wrapping may have changed since the last time, so the old first character is looked up in
  // the new lines.
  int first = std::min(whole.LineOf(m_FirstShown), caretLine);
  while (first < caretLine && !fits(first, caretLine)) ++first;
  while (first > 0 && fits(first - 1, lastLine)) --first;
  int last = caretLine;
  while (last < lastLine && fits(first, last + 1)) ++last;
  m_FirstShown = lines[first].first;
  // Without the line feed that ends the last line, which would begin one more.
  const int end = lines[last].end;
  return last < lastLine && whole.characters()[end - 1].code == '\n' ? end - 1 : end;
}

void InputField::ShowMarks() {
  if (!m_Label) return;
  if (!m_Caret) m_Caret = InputCaret::CreateOver(*m_Label);
  m_Marks.clear();
  MarkRange(m_Editor.caret(), displayedCaret(), m_Label->color(), c_StrokeWidth);
  // The selection's indexes do not count the composition, which the label's text contains, so the
  // two are not marked together.
  if (m_Editor.hasSelection() && m_Composition.empty()) {
    MarkRange(m_Editor.selectionStart(), m_Editor.selectionEnd(), selectionColor, std::nullopt);
  } else if (Repeat(Time::unscaledTime() - m_BlinkStart, c_BlinkSeconds) < c_BlinkSeconds / 2) {
    Rect caret = m_Label->layout().CaretRect(displayedCaret() - m_FirstShown);
    const Handle<Canvas> canvas = m_Label->canvas();
    // At a scale of 0.5 this gives 2 units, at a scale of 2 it stays at 1.
    caret.width =
        c_StrokeWidth / (canvas ? std::min(canvas->scaleFactor(), 1.0f) : 1);  // never under a pixel
    m_Marks.push_back({caret, m_Label->color()});
  }
  m_Caret->Show(m_Marks);
}

void InputField::MarkRange(int start, int end, Color color, std::optional<float> height) {
  const TextLayout& shown = m_Label->layout();
  for (const TextLayout::Line& line : shown.lines()) {
    const int from = std::max(start - m_FirstShown, line.first), to = std::min(end - m_FirstShown, line.end);
    if (from >= to) continue;
    const float left = shown.glyphs()[from].x,
                right = shown.glyphs()[to - 1].x + shown.glyphs()[to - 1].advance;
    m_Marks.push_back(
        {{left, line.bottom(), right - left, height.value_or(line.top() - line.bottom())}, color});
  }
}

Rect InputField::areaOnScreen() const {
  const Canvas* canvas = Canvas::Above(transform());
  Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  const std::array<Vector3, 4> corners = rectTransform().GetWorldCorners();
  return Rect::MinMax(RectUtility::WorldToScreenPoint(camera, corners[0]),
                      RectUtility::WorldToScreenPoint(camera, corners[2]));
}

void InputField::MoveCaretTo(const PointerEventData& event, bool selects) {
  if (!m_Label) return;
  const auto point =
      RectUtility::ScreenPointToLocalPoint(m_Label->transform(), event.position, event.pressEventCamera());
  if (!point) return;
  int place = m_FirstShown + m_Label->layout().CaretIndexAt(*point);
  // A drag that has left the text reaches one further than is shown, and so scrolls.
  if (event.dragging && (point->x < m_LabelRect.x || point->y > m_LabelRect.yMax())) --place;
  // Upward is back in the text and downward is on, so a point both left of and below the label
  // cancels out.
  if (event.dragging && (point->x > m_LabelRect.xMax() || point->y < m_LabelRect.y)) ++place;
  m_Editor.MoveTo(place, selects);
}

}  // namespace waystone
