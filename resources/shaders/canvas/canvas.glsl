// The states and the vertex stage of a shader for graphics. Its fragment stage ends with Output, which
// lets the graphic serve as a stencil mask.
#include "transparent.glsl"
@texture _MainTex white
@color _Color
@float _ColorMask 15
@float _AlphaCutoff 0
@float _IsGray 0
@colormask [_ColorMask]
#include "engine.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

VARYING vec2 vUV;
VARYING vec2 vUV2;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vUV = Tile(aUV, _MainTex_ST);
  vUV2 = aUV2;
  vColor = aColor * _Color;
  gl_Position = ClipPosition();
}
#else
uniform float _AlphaCutoff;
uniform float _IsGray;

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

void Output(vec4 color) {
  if (color.a < _AlphaCutoff) discard;
  fragColor = vec4(mix(color.rgb, vec3(Luminance(color.rgb)), _IsGray), color.a);
}
#endif
