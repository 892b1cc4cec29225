/*
 * Passes the god-ray fog to the shaders through global properties on every update. One camera acts
 * purely as a projector: it is disabled at the start, and only its matrices are read.
 */
#include "scene/environment/god_camera.h"

#include "engine/render/lighting/render_settings.h"
#include "engine/render/shading/shader.h"

namespace waystone {

void GodCamera::OnStart() {
  if (!cam) cam = GetComponent<Camera>();
  cam->set_enabled(false);
}

void GodCamera::OnUpdate() {
  static const PropertyId c_Enabled("_GodFogEnabled"), c_Matrix("_GodMatrixVP"), c_Texture("_GodTexture"),
      c_Intensity("_GodFogIntensity"), c_Color("_GodFogColor"), c_Target("_GodFogTragetPos"),
      c_TargetIntensity("_GodFogTargetIntensity");
  MaterialPropertyBlock& globals = Shader::globals();
  const Color color = sysFogColor ? RenderSettings::active().fogColor : godFogColor;
  globals.SetInt(c_Enabled, godEnabled);
  // Projection times view takes a world point into this camera's clip space, where the texture can
  // be looked up.
  globals.SetMatrix(c_Matrix, cam->projectionMatrix() * cam->worldToCameraMatrix());
  globals.SetTexture(c_Texture, godTex);
  globals.SetFloat(c_Intensity, godFogIntensity);
  globals.SetColor(c_Color, color);
  // The radius travels in the fourth component. Without a target all four are 0, so the radius is
  // 0 too.
  globals.SetVector(c_Target,
                    godFogTarget ? Vector4(godFogTarget->position(), godFogTargetRadius) : Vector4::zero);
  if (godFogTarget) globals.SetVector(c_TargetIntensity, godFogTargetIntensity);
  if (tarCam) tarCam->backgroundColor = color;
}

}  // namespace waystone
