/*
 * Turns keystrokes into edits of m_Editor. OnKeystroke first deals with submitting and cancelling,
 * then sends a keystroke that carries text to Enter and one without to HandleKey. Typed, pasted
 * and Return characters all pass through Enter and Admits, and a deletion is an insertion of
 * nothing over the selection. Afterwards the display is refreshed, and listeners hear of the
 * change once if the text differs.
 */
#include "engine/canvas/controls/input_field.h"

namespace waystone {
namespace {

// It lies above the space, so the test for control characters in Admits has to name it separately.
constexpr char32_t c_Delete = 127;

bool IsReturn(KeyCode key) { return key == KeyCode::Return || key == KeyCode::KeypadEnter; }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLatinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::OnKeystroke(const Keystroke& keystroke) {
  if (!m_IsFocused) {
    if (IsReturn(keystroke.key) && Input::GetKeyDown(keystroke.key)) ActivateInputField();
    return;
  }
  if (IsReturn(keystroke.key) && m_LineType != LineType::MultiLineNewline) return HandleReturn();
  if (keystroke.key == KeyCode::Escape) {
    // Escape returns before the comparison below, so this method itself raises no change event for
    // the restored text.
    set_text(m_TextBeforeEditing);
    return DeactivateInputField();
  }
  // A copy, because the edit changes the editor's text. A long paste thus raises one event, and an
  // arrow key or a refused character none.
  const std::u32string before = m_Editor.text();
  keystroke.text.empty() ? HandleKey(keystroke) : Enter(keystroke.text);
  Refresh();
  if (m_Editor.text() != before) onValueChanged.Invoke(text());
}

void InputField::HandleReturn() {
  onSubmit.InvokeGuarded(text());
  DeactivateInputField();
}

// Shift extends the selection and control goes by word. Moving also works in a read-only field,
// since Enter and Erase check that for themselves.
void InputField::HandleKey(const Keystroke& keystroke) {
  switch (keystroke.key) {
    case KeyCode::Backspace:
      return Erase(-1, keystroke.control);
    case KeyCode::Delete:
      return Erase(1, keystroke.control);
    case KeyCode::LeftArrow:
      return MoveSideways(-1, keystroke);
    case KeyCode::RightArrow:
      return MoveSideways(1, keystroke);
    case KeyCode::UpArrow:
      return MoveByLine(-1, keystroke.shift);
    case KeyCode::DownArrow:
      return MoveByLine(1, keystroke.shift);
    case KeyCode::Home:
      return m_Editor.MoveTo(0, keystroke.shift);
    case KeyCode::End:
      return m_Editor.MoveTo(m_Editor.length(), keystroke.shift);
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      // Goes through Admits like typed text, so a number field refuses it even when its line type
      // allows line feeds.
      return Enter("\n");
    default:
      if (keystroke.control) HandleShortcut(keystroke.key);
  }
}

void InputField::HandleShortcut(KeyCode key) {
  if (key == KeyCode::A) m_Editor.SelectAll();
  if (key == KeyCode::V) Enter(Input::clipboard());
  if ((key == KeyCode::C || key == KeyCode::X) && m_Editor.hasSelection() &&
      m_ContentType != ContentType::Password) {
    Input::set_clipboard(FromCodePoints(m_Editor.selection()));
    // The clipboard is filled first, as this removes the selection. With a selection the direction
    // does not matter, and a read-only field is merely copied from.
    if (key == KeyCode::X) Erase(1, false);
  }
}

// Each character is judged against the text that the ones before it have left: "1.2.3" pasted into
// an empty decimal field becomes "1.23". The first one admitted replaces the selection; if none
// is, the selection stays.
void InputField::Enter(std::string_view typed) {
  if (readOnly) return;
  for (const char32_t character : ToCodePoints(typed)) {
    if (Admits(character)) m_Editor.Insert({&character, 1});
  }
}

// Judges the text as it would be with the selection replaced. At a limit of 5, "hello" with two
// characters selected counts as 3 and still takes one.
bool InputField::Admits(char32_t character) const {
  const std::u32string_view all = m_Editor.text();
  const std::u32string_view before = all.substr(0, m_Editor.selectionStart()),
                            after = all.substr(m_Editor.selectionEnd());
  if (characterLimit > 0 && Count(before) + Count(after) >= characterLimit) return false;
  switch (m_ContentType) {
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber: {
      // Nothing may come before the minus sign, not even a digit.
      if (after.starts_with('-')) return false;
      const bool mayHavePoint = m_ContentType == ContentType::DecimalNumber && before.find('.') == all.npos &&
                                after.find('.') == all.npos;
      return IsDigit(character) || (character == '-' && before.empty()) || (character == '.' && mayHavePoint);
    }
    case ContentType::Alphanumeric:
      return IsDigit(character) || IsLatinLetter(character);
    default:
      // Line feeds pasted into a field of another line type are dropped: "a\nb" becomes "ab".
      return character == '\n' ? m_LineType == LineType::MultiLineNewline
                               : character >= ' ' && character != c_Delete;
  }
}

void InputField::Erase(int direction, bool byWord) {
  if (readOnly) return;
  // Without a selection, the stretch up to the next place becomes one, which the empty insertion
  // then removes.
  if (!m_Editor.hasSelection()) m_Editor.MoveTo(m_Editor.NextPlace(direction, byWord), true);
  m_Editor.Insert({});
}

void InputField::MoveSideways(int direction, const Keystroke& keystroke) {
  // Collapses the selection to the side of the arrow: from 2 to 5, left goes to 2 and right to 5.
  if (m_Editor.hasSelection() && !keystroke.shift) {
    return m_Editor.MoveTo(direction < 0 ? m_Editor.selectionStart() : m_Editor.selectionEnd(), false);
  }
  m_Editor.MoveTo(m_Editor.NextPlace(direction, keystroke.control), keystroke.shift);
}

// Lays out the whole text because the target line may lie outside the shown part. Beyond the first
// or last line the caret goes to the start or end of the text. The x is taken from the caret anew
// at each step.
void InputField::MoveByLine(int direction, bool selects) {
  if (!m_Label) return;
  const TextLayout& whole = LayOutWhole(displayedText());
  const int line = whole.LineOf(m_Editor.caret()) + direction;
  if (line < 0 || line >= Count(whole.lines()))
    return m_Editor.MoveTo(line < 0 ? 0 : m_Editor.length(), selects);
  m_Editor.MoveTo(whole.CaretIndexAt({whole.CaretRect(m_Editor.caret()).x, whole.lines()[line].baseline}),
                  selects);
}

}  // namespace waystone
