/*
 * Makes the blur material on the first call that finds the shader and keeps it; until then each
 * call looks the shader up again.
 */
#include "scene/effects/fast_blur.h"

#include "engine/render/graphics.h"

namespace waystone {

void FastBlur::operator()(RenderTexture& source, RenderTexture& destination, BlurSettings settings) {
  if (!m_BlurMaterial) {
    if (const Handle<Shader> shader = XShader::GetShader("X_Shader/P_PosEffect/FastBlur"))
      m_BlurMaterial = MakeAsset<Material>(shader);
  }
  m_BlurMaterial ? Blur(source, destination, *m_BlurMaterial, settings) : Graphics::Blit(source, destination);
}

}  // namespace waystone
