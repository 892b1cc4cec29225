// Burns a graphic away in _Duration seconds, from the real time _DissolvePower on.
@shader "X_Shader/G_GUI/Dissolve"
@float _DissolvePower 0
@float _Duration 1
// Pixels across a flake.
@float _Grain 6
@color _EdgeColor 1 0.6 0.15 1
#include "canvas.glsl"

@fragment
uniform float _DissolvePower, _Duration, _Grain;
uniform vec4 _EdgeColor;

const float c_EdgeWidth = 0.1;

void main() {
  float flake = fract(sin(dot(floor(gl_FragCoord.xy / _Grain), vec2(12.9898, 78.233))) * 43758.5453);
  float front = (_RealTime - _DissolvePower) / _Duration * (1.0 + c_EdgeWidth);
  float burnt = clamp((front - flake) / c_EdgeWidth, 0.0, 1.0);
  vec4 color = texture(_MainTex, vUV) * vColor;
  Output(vec4(mix(color.rgb, _EdgeColor.rgb, burnt), burnt < 1.0 ? color.a : 0.0));
}
