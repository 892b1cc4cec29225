/*
 * Works out a canvas's scale from a screen size, and has the canvas on its object fit itself when
 * a setting changes.
 */
#include "engine/canvas/canvas_scaler.h"

#include "engine/canvas/canvas.h"

namespace waystone {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  if (m_ScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
  const float byWidth = screenSize.x / m_ReferenceResolution.x;
  const float byHeight = screenSize.y / m_ReferenceResolution.y;
  // A reference of 800 by 600 on a screen of 1600 by 900 gives 2 and 1.5: Expand takes 1.5, Shrink
  // 2.
  if (m_MatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  if (m_MatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
  // The geometric mean: twice as wide and half as high come to 1 at an even match.
  const float match = Clamp01(m_Match);
  return std::pow(byWidth, 1 - match) * std::pow(byHeight, match);
}

void CanvasScaler::Apply() {
  const Handle<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas) return;
  // Set first, since Fit reads the scaler from the canvas.
  canvas->m_Scaler = this;
  canvas->Fit();
}

void CanvasScaler::OnDisable() {
  const Handle<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || canvas->m_Scaler != this) return;
  canvas->m_Scaler = nullptr;
  if (sceneObject().activeInHierarchy()) canvas->set_scaleFactor(1);
}

}  // namespace waystone
