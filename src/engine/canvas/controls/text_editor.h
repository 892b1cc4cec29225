#pragma once

#include <algorithm>
#include <string>

#include "engine/base/math.h"

namespace waystone {

/// A text with a caret and a selection, which reaches from an anchor to the caret. Places count code points.
class TextEditor {
 public:
  const std::u32string& text() const { return m_Text; }
  /// Puts the caret at the end.
  void set_text(std::u32string text);
  int length() const { return Count(m_Text); }

  int caret() const { return m_Caret; }
  int anchor() const { return m_Anchor; }
  int selectionStart() const { return std::min(m_Caret, m_Anchor); }
  int selectionEnd() const { return std::max(m_Caret, m_Anchor); }
  bool hasSelection() const { return m_Caret != m_Anchor; }
  std::u32string selection() const {
    return m_Text.substr(selectionStart(), selectionEnd() - selectionStart());
  }

  /// Clamped. With `selects` the anchor stays behind.
  void MoveTo(int place, bool selects);
  void SelectAll();
  /// The place one character or word from the caret; `direction` is -1 or 1.
  int NextPlace(int direction, bool byWord) const;
  /// Replaces the selection.
  void Insert(std::u32string_view text);

 private:
  std::u32string m_Text;
  int m_Caret = 0;
  int m_Anchor = 0;
};

}  // namespace waystone
