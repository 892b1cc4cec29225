@shader "X_Shader/P_PosEffect/Grayscale"
#include "blit.glsl"

@fragment
uniform float _LuminosityAmount;

void main() {
  vec4 color = texture(_MainTex, vUV);
  fragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _LuminosityAmount), color.a);
}
