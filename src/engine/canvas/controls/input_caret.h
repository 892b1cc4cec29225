#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace waystone {

/// Draws the caret, the selection and the line under composed text of an input field, which makes it on a
/// hidden child of its text while it has the focus.
class InputCaret final : public Graphic {
 public:
  /// In the space of the text.
  struct Mark {
    Rect rect;
    Color color;
    bool operator==(const Mark&) const = default;
  };

  static InputCaret& CreateOver(const Graphic& text);

  void Show(const std::vector<Mark>& marks) { ChangeMesh(m_Marks, marks); }
  bool raycastTarget() const override { return false; }

 private:
  void OnPopulateMesh(VertexBuffer& mesh) override;

  std::vector<Mark> m_Marks;
};

}  // namespace waystone
