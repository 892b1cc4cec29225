/*
 * Puts the shared "GUIDistort" material on an image at start, if its effect type is LiuGuang.
 */
#include "ui/controls/images/ximage_effect.h"

#include "scene/shaders/xshader.h"

namespace waystone {

void XImageEffect::CheckMaterial() {
  if (m_effectType == ImageEffectType::LiuGuang) set_material(XShader::GetMaterial("GUIDistort"));
}

void XImageEffect::OnStart() {
  XImage::OnStart();
  CheckMaterial();
}

}  // namespace waystone
