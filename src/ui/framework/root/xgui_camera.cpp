/*
 * Swaps global fog and rim colour around this camera's rendering: OnPreRender saves the current
 * values and OnPostRender puts them back, so the two must run in pairs or the saved values are
 * lost.
 */
#include "ui/framework/root/xgui_camera.h"

#include "engine/render/lighting/render_settings.h"
#include "engine/render/shading/shader.h"

namespace waystone {
namespace {

PropertyId GlobalRimColor_ID() {
  static const PropertyId c_Id("_GlobalRimColor");
  return c_Id;
}

}  // namespace

void XGUICamera::OnPreRender() {
  m_RevertFogState = std::exchange(RenderSettings::active().fog, false);
  lastGlobalRimColor = Shader::globals().GetColor(GlobalRimColor_ID());
  Shader::globals().SetColor(GlobalRimColor_ID(), GlobalRimColor);
}

void XGUICamera::OnPostRender() {
  RenderSettings::active().fog = m_RevertFogState;
  Shader::globals().SetColor(GlobalRimColor_ID(), lastGlobalRimColor);
}

}  // namespace waystone
