/*
 * Adds sample text rows to three columns and gives them random colours. AddRow places every
 * sample; AddStyled builds on it with a cloned material, while the AddDefault methods attach plain
 * Outline or Shadow effects to the row. Each column has its own counter, which must match the rows
 * in it: AddRow raises it and ClearColumn sets it back to 0.
 */
#include "ui/controls/floating/font_test.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/canvas/graphics/mesh_effect.h"

namespace waystone {

namespace {

constexpr int c_Directions = 320;
constexpr float c_UnderlayWidthMin = 0.5f, c_UnderlayWidthMax = 1;

}  // namespace

Color FontTest::RandomColor() { return {Random::Value(), Random::Value(), Random::Value(), 1}; }

SceneObject& FontTest::AddRow(const Handle<SceneObject>& from, const Handle<Transform>& column,
                              int& counter) {
  if (!from || !column) throw Error("FontTest '{0}' lacks a template or a column", sceneObject().name());
  SceneObject& row = SceneObject::Instantiate(*from);
  row.transform().SetParent(column, true);
  // Scale and position are relative to the parent, so they are set after the row has joined the
  // column.
  row.transform().set_localScale(Vector3::one);
  row.transform().set_localPosition(Vector3::zero);
  // The counter still holds the number of earlier rows: the first row lies at y 0, the fourth at
  // -60.
  if (RectTransform* rect = row.transform().asRect()) rect->set_anchoredPosition({0, -c_RowHeight * counter});
  ++counter;
  return row;
}

void FontTest::AddStyled(bool isNew, const Handle<Transform>& column, int& counter,
                         const Ref<Material>& newer, const Ref<Material>& older, bool outline,
                         bool underlay) {
  SceneObject& row = AddRow(isNew ? template1 : template2, column, counter);
  const Ref<Material>& source = isNew ? newer : older;
  if (!source) throw Error("FontTest '{0}' lacks a source material", sceneObject().name());
  // A clone, so that the keywords and colours set below stay with this row and leave the source
  // material as it was.
  const Ref<Material> look = source->Clone();
  if (outline) {
    look->EnableKeyword("OUTLINE_ON");
    look->SetColor("_OutlineColor", RandomColor());
    look->SetFloat("_OutlineWidth", 1);
    // Set only on the newer material, like the underlay's direction and width below.
    if (isNew) look->SetFloat("_OutlineWidthEX", 1);
  }
  if (underlay) {
    look->EnableKeyword("UNDERLAY_ON");
    look->SetColor("_UnderlayColor", RandomColor());
    if (isNew) {
      look->SetFloat("_UnderlayDirection", static_cast<float>(Random::Range(0, c_Directions)));
      look->SetFloat("_UnderlayWidth", Random::Range(c_UnderlayWidthMin, c_UnderlayWidthMax));
    }
  }
  if (const Handle<XRichText> text = row.GetComponent<XRichText>()) text->set_fontMaterial(look);
}

void FontTest::AddOutline(bool isNew) {
  AddStyled(isNew, outlineTrans, oulineCount, outline1, outline2, true, false);
}

void FontTest::AddShadow(bool isNew) {
  AddStyled(isNew, shadowTrans, underlayCount, shadow1, shadow2, false, true);
}

void FontTest::AddMix(bool isNew) { AddStyled(isNew, mixrans, mixCount, mix1, mix2, true, true); }

void FontTest::AddDefault1() {
  AddRow(template3, outlineTrans, oulineCount).AddComponent<Outline>().set_effectColor(RandomColor());
}

void FontTest::AddDefault2() {
  AddRow(template3, shadowTrans, underlayCount).AddComponent<Shadow>().set_effectColor(RandomColor());
}

void FontTest::AddDefault3() {
  SceneObject& row = AddRow(template3, mixrans, mixCount);
  row.AddComponent<Shadow>().set_effectColor(RandomColor());
  row.AddComponent<Shadow>().set_effectColor(RandomColor());
}

void FontTest::ClearColumn(const Handle<Transform>& column, int& counter) {
  if (column) {
    // The loop needs the child to be gone at once: with a delayed removal childCount would not
    // fall and the loop would not end.
    while (column->childCount() > 0)
      column->GetChild(column->childCount() - 1).sceneObject().DestroyImmediate();
  }
  counter = 0;
}

}  // namespace waystone
