#pragma once

#include "engine/canvas/canvas_element.h"

namespace waystone {

/// Sets the scale of the root canvas on its object. Changes show at once.
class CanvasScaler final : public CanvasElement {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  /// Expand keeps the canvas at least as large as the reference, Shrink at most.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return m_ScaleMode; }
  void set_uiScaleMode(ScaleMode mode) { Change(m_ScaleMode, mode); }
  /// For ConstantPixelSize.
  float scaleFactor() const { return m_ScaleFactor; }
  void set_scaleFactor(float factor) { Change(m_ScaleFactor, factor); }
  Vector2 referenceResolution() const { return m_ReferenceResolution; }
  void set_referenceResolution(Vector2 size) { Change(m_ReferenceResolution, size); }
  ScreenMatchMode screenMatchMode() const { return m_MatchMode; }
  void set_screenMatchMode(ScreenMatchMode mode) { Change(m_MatchMode, mode); }
  /// 0 gives the canvas the reference's width, 1 its height.
  float matchWidthOrHeight() const { return m_Match; }
  void set_matchWidthOrHeight(float match) { Change(m_Match, match); }
  /// How finely the plain texts of a world canvas are drawn.
  float dynamicPixelsPerUnit() const { return m_DynamicPixelsPerUnit; }
  void set_dynamicPixelsPerUnit(float pixels) { Change(m_DynamicPixelsPerUnit, pixels); }

  float ScaleFor(Vector2 screenSize) const;

 private:
  void OnEnable() override { Apply(); }
  void OnDisable() override;

  template <class T>
  void Change(T& setting, T value) {
    setting = value;
    if (isActiveAndEnabled()) Apply();
  }
  void Apply();

  ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
  float m_ScaleFactor = 1;
  Vector2 m_ReferenceResolution{800, 600};
  ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_Match = 0;
  float m_DynamicPixelsPerUnit = 1;
};

}  // namespace waystone
