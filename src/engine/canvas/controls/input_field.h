#pragma once

#include "engine/canvas/controls/input_caret.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/controls/text_editor.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

/// Lets the player edit a text, with the input method of the system. It shows, in a plain or a rich text,
/// as much of it round the caret as fits, and never reads tags in it. Places count code points.
///
/// Return ends the editing, Escape does so and brings back the text from before.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public DragHandler,
                   public KeystrokeHandler {
 public:
  /// What may be typed. A password is shown as stars and cannot be copied.
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
  /// Both multi-line kinds wrap; in the last, Return begins a new line.
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  std::string text() const { return FromCodePoints(m_Editor.text()); }
  /// Taken as it is: the content type and the limit are for what the player enters.
  void set_text(std::string text);
  void SetTextWithoutNotify(std::string_view text);

  Handle<TextGraphic> textComponent() const { return m_Label; }
  void set_textComponent(Handle<TextGraphic> label) { ChangeDisplay(m_Label, label); }
  /// Enabled while there is no text.
  Handle<Graphic> placeholder() const { return m_Placeholder; }
  void set_placeholder(Handle<Graphic> placeholder) { ChangeDisplay(m_Placeholder, placeholder); }
  ContentType contentType() const { return m_ContentType; }
  void set_contentType(ContentType type) { ChangeDisplay(m_ContentType, type); }
  LineType lineType() const { return m_LineType; }
  void set_lineType(LineType type) { ChangeDisplay(m_LineType, type); }

  bool isFocused() const { return m_IsFocused; }
  /// Selects it and all its text, and begins the editing.
  void ActivateInputField();
  void DeactivateInputField();
  int caretPosition() const { return m_Editor.caret(); }
  void set_caretPosition(int place);
  /// The other end of the selection.
  int selectionAnchorPosition() const { return m_Editor.anchor(); }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnSelect(PointerEventData& /*event*/) override { ActivateInputField(); }
  void OnDeselect(PointerEventData& /*event*/) override { DeactivateInputField(); }
  void OnKeystroke(const Keystroke& keystroke) override;

  /// 0 is none.
  int characterLimit = 0;
  bool readOnly = false;
  Color selectionColor{0.35f, 0.6f, 1, 0.4f};

  /// Only on a change.
  Event<std::string> onValueChanged;
  /// The editing ended, in whatever way.
  Event<std::string> onEndEdit;
  /// Return is ending it.
  Event<std::string> onSubmit;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  bool isMultiLine() const { return m_LineType != LineType::SingleLine; }
  template <class T>
  void ChangeDisplay(T& setting, T value) {
    setting = value;
    Refresh();
  }

  // input_field_keys.cpp
  void HandleKey(const Keystroke& keystroke);
  void HandleShortcut(KeyCode key);
  void HandleReturn();
  void Enter(std::string_view typed);
  bool Admits(char32_t character) const;
  void Erase(int direction, bool byWord);
  void MoveSideways(int direction, const Keystroke& keystroke);
  void MoveByLine(int direction, bool selects);

  // input_field_display.cpp
  void Refresh();
  std::u32string displayedText() const;
  int displayedCaret() const { return m_Editor.caret() + Count(m_Composition); }
  /// Lays all of a text out in the label, until the next refresh.
  const TextLayout& LayOutWhole(std::u32string_view text);
  // Each moves m_FirstShown so that the caret is in view, and returns the end of what fits.
  int ScrollSideways(const TextLayout& whole);
  int ScrollByLines(const TextLayout& whole);
  void ShowMarks();
  void MarkRange(int start, int end, Color color, std::optional<float> height);
  Rect areaOnScreen() const;
  void MoveCaretTo(const PointerEventData& event, bool selects);

  TextEditor m_Editor;
  Handle<TextGraphic> m_Label;
  Handle<Graphic> m_Placeholder;
  ContentType m_ContentType = ContentType::Standard;
  LineType m_LineType = LineType::SingleLine;

  bool m_IsFocused = false;
  std::string m_TextBeforeEditing;
  std::u32string m_Composition;
  int m_FirstShown = 0;
  Rect m_LabelRect;
  Handle<InputCaret> m_Caret;
  std::vector<InputCaret::Mark> m_Marks;
  float m_BlinkStart = 0;
};

}  // namespace waystone
