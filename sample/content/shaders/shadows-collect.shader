// What XProjShadow's camera draws the casters with: their shape, in alpha.
@shader "X_Shader/A_Default/FastShadowsProjCollect"
@replaces Opaque TransparentCutout Transparent
@cull Off
@ztest Always
#include "surface.glsl"

@fragment
void main() {
  if (texture(_MainTex, vUV).a < 0.3) discard;
  fragColor = vec4(1);
}
