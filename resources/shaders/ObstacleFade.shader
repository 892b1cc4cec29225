// Lit scenery that an ObstacleFadeOut can make see-through.
@shader "ObstacleFade"
#include "solid.glsl"

@fragment
uniform vec4 _FadeOutParam;  // from when, until when, from which alpha, to which

float FadedAlpha() {
  float progress = (_RealTime - _FadeOutParam.x) / max(_FadeOutParam.y - _FadeOutParam.x, 1e-4);
  return mix(_FadeOutParam.z, _FadeOutParam.w, clamp(progress, 0.0, 1.0));
}

void main() {
  vec4 color = SolidColor();
  if (_DstBlend != 0.0 && _FadeOutParam.y > 0.0) color.a *= FadedAlpha();
  vec3 lit = color.rgb * DiffuseLight(normalize(gl_FrontFacing ? vNormal : -vNormal));
  fragColor = vec4(ApplyFog(lit, vRelative), color.a);
}
