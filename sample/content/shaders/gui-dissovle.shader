// Burns a graphic away through the red channel of _DissolveTex, which the second texture coordinates
// place on it. At _DissolvePower 0 it is whole, at 1 gone. Ahead of the burn runs a band of
// _DissolvEdgeColor _DissolveFactor1 wide, then one of _EdgeColor _DissolveFactor2 wide.
@shader "X_Shader/G_GUI/Dissovle"
@float _DissolvePower 0
@float _DissolveFactor1 0.05
@float _DissolveFactor2 0.05
@color _DissolvEdgeColor 1 0.9 0.3 1
@color _EdgeColor 1 0.3 0 1
@texture _DissolveTex white
#include "canvas.glsl"

@fragment
uniform float _DissolvePower, _DissolveFactor1, _DissolveFactor2;
uniform vec4 _DissolvEdgeColor, _EdgeColor;
uniform sampler2D _DissolveTex;

void main() {
  float bands = max(_DissolveFactor1, 0.0) + max(_DissolveFactor2, 0.0);
  float left = texture(_DissolveTex, vUV2).r + bands - _DissolvePower * (1.0 + bands);
  vec4 color = texture(_MainTex, vUV) * vColor;
  if (left <= 0.0) color.a = 0.0;
  else if (left < _DissolveFactor1) color.rgb = _DissolvEdgeColor.rgb;
  else if (left < bands) color.rgb = mix(_EdgeColor.rgb, color.rgb, (left - _DissolveFactor1) / max(_DissolveFactor2, 1e-4));
  Output(color);
}
