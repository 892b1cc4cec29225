// A slanted band of light that sweeps across the picture every _Period seconds.
@shader "X_Shader/G_GUI/FlowingLight"
@float _Period 2
@float _Width 0.15
@color _GlowColor 1 1 1 0.6
#include "canvas.glsl"

@fragment
uniform float _Period, _Width;
uniform vec4 _GlowColor;

void main() {
  float centre = mix(-_Width, 1.0 + _Width, fract(_RealTime / _Period));
  float glow = 1.0 - smoothstep(0.0, _Width, abs(dot(vUV, vec2(0.7, 0.3)) - centre));
  vec4 color = texture(_MainTex, vUV) * vColor;
  Output(vec4(color.rgb + _GlowColor.rgb * _GlowColor.a * glow, color.a));
}
