// For a graphic with a material of its own, which graying changes and does not replace. The alpha of
// _MaskTex at the second texture coordinates cuts it; the default white cuts nothing.
@shader "X_Shader/G_GUI/MaskGray"
@float _Saturation 1
@texture _MaskTex white
#include "canvas.glsl"

@fragment
uniform float _Saturation;
uniform sampler2D _MaskTex;

void main() {
  vec4 color = texture(_MainTex, vUV) * vColor;
  color.a *= texture(_MaskTex, vUV2).a;
  Output(vec4(mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation), color.a));
}
