/*
 * Runs the editing of a text field: focus, pointer input and the per-frame link to the system's
 * input method. The text and selection live in m_Editor, and a change to them is followed by
 * Refresh to show it. Focus begins in ActivateInputField and ends in DeactivateInputField, which
 * also drops the composition and the caret.
 */
#include "engine/canvas/controls/input_field.h"

namespace waystone {

void InputField::set_text(std::string text) {
  const std::u32string before = m_Editor.text();
  SetTextWithoutNotify(text);
  if (m_Editor.text() != before) onValueChanged.Invoke(this->text());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  std::u32string characters = ToCodePoints(text);
  if (characters == m_Editor.text()) return;
  m_Editor.set_text(std::move(characters));
  Refresh();
}

void InputField::set_caretPosition(int place) {
  m_Editor.MoveTo(place, false);
  Refresh();
}

void InputField::ActivateInputField() {
  if (m_IsFocused || !isUsable()) return;
  Select();  // first, so that the field that had the focus lets go of the input method
  // Select may already have activated the field through OnSelect, and then nothing is left to do.
  if (m_IsFocused || !isUsable()) return;
  m_IsFocused = true;
  m_TextBeforeEditing = text();
  m_Editor.SelectAll();
  Refresh();
}

void InputField::DeactivateInputField() {
  // The flag falls first, so a nested call returns here and onEndEdit is invoked once per editing.
  if (!std::exchange(m_IsFocused, false)) return;
  Input::set_textEntryArea(std::nullopt);
  m_Composition.clear();
  m_Marks.clear();
  if (const Handle<InputCaret> caret = std::exchange(m_Caret, nullptr)) {
    caret->set_enabled(false);
    Destroy(caret->sceneObject());
  }
  Refresh();
  onEndEdit.Invoke(text());
}

void InputField::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  // Where it was aimed is worked out before the focus scrolls the text.
  MoveCaretTo(event,
              m_IsFocused && (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)));
  // Activating selects all the text and may scroll it, so the aimed caret and scroll position are
  // put back afterwards, unless the text itself has changed.
  const TextEditor aimed = m_Editor;
  const int firstShown = m_FirstShown;
  Selectable::OnPointerDown(event);
  ActivateInputField();
  if (m_Editor.text() != aimed.text()) return;
  m_Editor = aimed;
  m_FirstShown = firstShown;
  Refresh();
}

void InputField::OnPointerClick(PointerEventData& event) {
  if (!Accepts(event)) return;
  ActivateInputField();
  if (event.clickCount > 1 && !event.dragging) m_Editor.SelectAll();
  Refresh();
}

void InputField::OnDrag(PointerEventData& event) {
  if (!Accepts(event) || !m_IsFocused) return;
  MoveCaretTo(event, true);
  Refresh();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnLateUpdate() {
  if (m_IsFocused && !IsInteractable()) DeactivateInputField();
  const std::u32string composition =
      m_IsFocused && !readOnly ? ToCodePoints(Input::compositionString()) : U"";
  const bool wasResized = m_Label && m_Label->rectTransform().rect() != m_LabelRect;
  // The exchange stands on the left of the test so that the new composition is stored even when a
  // resize alone would call for the refresh.
  if (std::exchange(m_Composition, composition) != composition || wasResized) Refresh();
  if (!m_IsFocused) return;
  if (!readOnly) Input::set_textEntryArea(areaOnScreen());
  ShowMarks();
}

}  // namespace waystone
