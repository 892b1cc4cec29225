/*
 * Gives the overlay's graphic a material of its own at start and writes the hole's kind, width and
 * origin into it; values that arrive earlier wait in the fields.
 */
#include "ui/controls/guide/xguide_mask.h"

#include "engine/canvas/graphics/graphic.h"
#include "scene/shaders/xshader.h"

namespace waystone {

void XGuideMask::OnWake() { graphic = GetComponent<Graphic>(); }

void XGuideMask::OnStart() {
  const Handle<Shader> shader = XShader::GetShader(c_ShaderName);
  if (!shader) return;
  if (graphic) {
    m_Material = MakeAsset<Material>(shader);
    graphic->set_material(m_Material);
  }
  SetMat();
}

void XGuideMask::SetMaterial(int type, float width, Vector4 origin) {
  maskType = type;
  screenWidth = width;
  vector4 = origin;
  SetMat();
}

void XGuideMask::SetMat() const {
  // Writes nothing before start, without a graphic, or once another material has been put on the
  // graphic.
  if (!m_Material || !graphic || graphic->material() != m_Material) return;
  m_Material->SetFloat("_MaskType", static_cast<float>(maskType));
  m_Material->SetFloat("_ScreenWidth", screenWidth);
  m_Material->SetVector("_Origin", vector4);
  graphic->SetMaterialDirty();
}

}  // namespace waystone
