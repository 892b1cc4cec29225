#pragma once

#include "engine/render/shading/material.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {

/// A developer's preview screen: each call adds a sample row with random colours to one of three
/// columns, to compare the outline and underlay looks of distance-field texts, with the newer and the
/// older text material, against the plain text effects. Rows stack downwards 20 units apart. For
/// buttons of the preview screen; main thread only.
class FontTest final : public Component {
 public:
  void AddOutline(bool isNew);
  void AddShadow(bool isNew);
  void AddMix(bool isNew);
  /// A plain text with an outline, in the outline column.
  void AddDefault1();
  /// A plain text with a shadow, in the underlay column.
  void AddDefault2();
  /// A plain text with two shadows, in the mixed column.
  void AddDefault3();
  void Clear1() { ClearColumn(outlineTrans, oulineCount); }
  void Clear2() { ClearColumn(shadowTrans, underlayCount); }
  void Clear3() { ClearColumn(mixrans, mixCount); }

  int oulineCount = 0;
  int underlayCount = 0;
  int mixCount = 0;
  Handle<Transform> outlineTrans;
  Handle<Transform> shadowTrans;
  Handle<Transform> mixrans;
  Handle<SceneObject> template1;
  Handle<SceneObject> template2;
  Handle<SceneObject> template3;
  Ref<Material> outline1, outline2, shadow1, shadow2, mix1, mix2;

 private:
  static constexpr float c_RowHeight = 20;

  SceneObject& AddRow(const Handle<SceneObject>& from, const Handle<Transform>& column, int& counter);
  void AddStyled(bool isNew, const Handle<Transform>& column, int& counter, const Ref<Material>& newer,
                 const Ref<Material>& older, bool outline, bool underlay);
  static void ClearColumn(const Handle<Transform>& column, int& counter);
  static Color RandomColor();
};

}  // namespace waystone
