#pragma once

#include "engine/base/color.h"

namespace waystone {

class Graphic;

/// How a graphic's finished mesh is shown. It is a part of the graphic; changing it rebuilds no mesh.
class CanvasRenderer {
 public:
  explicit CanvasRenderer(Graphic& graphic) : m_Graphic(graphic) {}
  CanvasRenderer(const CanvasRenderer&) = delete;

  /// The tint that multiplies the mesh's colours. Cross-fades change this, never the graphic's colour.
  Color GetColor() const { return m_Color; }
  void SetColor(Color color);
  float GetAlpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

  /// A culled graphic is neither drawn nor hit. A rectangular mask culls what lies outside it.
  bool cull() const { return m_Cull; }
  void set_cull(bool cull);

 private:
  friend class Graphic;

  Graphic& m_Graphic;
  Color m_Color = Color::white;
  bool m_Cull = false;
};

}  // namespace waystone
