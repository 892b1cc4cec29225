/*
 * Creates the caret object as a child stretched over the text, and draws each mark as one colored
 * quad.
 */
#include "engine/canvas/controls/input_caret.h"

namespace waystone {

InputCaret& InputCaret::CreateOver(const Graphic& text) {
  SceneObject& object = SceneObject::Create("Caret", text.transform());
  object.hidden = true;
  object.set_layer(text.sceneObject().layer());
  InputCaret& caret = object.AddComponent<InputCaret>();
  RectTransform& rect = caret.rectTransform();
  rect.set_anchorMin(Vector2::zero);
  rect.set_anchorMax(Vector2::one);
  // With the same rectangle and pivot as the text, marks given in its space need no conversion.
  rect.set_pivot(text.rectTransform().pivot());
  rect.SetOffsets(Vector2::zero, Vector2::zero);
  return caret;
}

void InputCaret::OnPopulateMesh(VertexBuffer& mesh) {
  for (const Mark& mark : m_Marks)
    mesh.AddQuad(mark.rect.min(), mark.rect.max(), mark.color, Vector2::zero, Vector2::one);
}

}  // namespace waystone
