// Writes the depth of what casts a shadow into a light's shadow map, bent as its own pass bends it.
// A cut-out material leaves holes where its texture does.
@shader "Hidden/ShadowCaster"
@texture _MainTex white
@color _Color
@float _Cutoff 0.5
@float _Cull 2
@keywords _ALPHATEST_ON
@cull [_Cull]
@colormask None
@offset 1 1
#include "engine.glsl"

uniform vec4 _MainTex_ST;
VARYING vec2 vUV;

@vertex
void main() {
  vUV = Tile(aUV, _MainTex_ST);
  gl_Position = ClipPosition();
}

@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;

void main() {
#ifdef _ALPHATEST_ON
  if (texture(_MainTex, vUV).a * _Color.a < _Cutoff) discard;
#endif
  fragColor = vec4(1.0);
}
