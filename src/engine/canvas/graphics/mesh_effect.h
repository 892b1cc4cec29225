#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace waystone {

/// Edits the mesh of the graphic on its object whenever that is rebuilt, while it is enabled.
class MeshEffect : public CanvasElement {
 public:
  Handle<Graphic> graphic() const { return GetComponent<Graphic>(); }
  virtual void ModifyMesh(VertexBuffer& mesh) = 0;

 protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }

  void SetGraphicDirty();
  /// For setters.
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value && isActiveAndEnabled()) SetGraphicDirty();
  }
};

/// Draws a shifted copy of the mesh behind it, in one colour.
class Shadow : public MeshEffect {
 public:
  Color effectColor() const { return m_EffectColor; }
  void set_effectColor(Color color) { Change(m_EffectColor, color); }
  Vector2 effectDistance() const { return m_EffectDistance; }
  void set_effectDistance(Vector2 distance) { Change(m_EffectDistance, distance); }
  /// Whether the copy fades with the graphic's colour.
  bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
  void set_useGraphicAlpha(bool use) { Change(m_UseGraphicAlpha, use); }

  void ModifyMesh(VertexBuffer& mesh) override;

 protected:
  void AddCopiesBehind(VertexBuffer& mesh, std::initializer_list<Vector2> offsets) const;

 private:
  Color m_EffectColor{0, 0, 0, 0.5f};
  Vector2 m_EffectDistance{1, -1};
  bool m_UseGraphicAlpha = true;
};

/// A shadow toward each of the four corners.
class Outline final : public Shadow {
 public:
  void ModifyMesh(VertexBuffer& mesh) override;
};

}  // namespace waystone
