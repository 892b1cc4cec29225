/*
 * Both the caret and the anchor stay within 0 and the length. Setting and inserting change the
 * text first and then call MoveTo, which clamps to the new length and drops the selection.
 */
#include "engine/canvas/controls/text_editor.h"

namespace waystone {

void TextEditor::set_text(std::u32string text) {
  m_Text = std::move(text);
  MoveTo(length(), false);
}

void TextEditor::MoveTo(int place, bool selects) {
  m_Caret = Clamp(place, 0, length());
  if (!selects) m_Anchor = m_Caret;
}

void TextEditor::SelectAll() {
  m_Anchor = 0;
  m_Caret = length();
}

int TextEditor::NextPlace(int direction, bool byWord) const {
  const auto isBlank = [this](int index) { return m_Text[index] == ' ' || m_Text[index] == '\n'; };
  const auto beginsWord = [&](int place) { return isBlank(place - 1) && !isBlank(place); };
  // In "ab cd" a word step right from 0 passes 1 and 2 and stops at 3.
  int place = m_Caret + direction;
  while (byWord && place > 0 && place < length() && !beginsWord(place)) place += direction;
  return Clamp(place, 0, length());
}

void TextEditor::Insert(std::u32string_view text) {
  const int start = selectionStart();
  m_Text.replace(start, selectionEnd() - start, text);
  MoveTo(start + Count(text), false);
}

}  // namespace waystone
