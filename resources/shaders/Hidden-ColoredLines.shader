// Lines and flat shapes in the colour of their vertices times "_Color", unlit and untextured; the
// blend, cull and depth states come from the material.
@shader "Hidden/ColoredLines"
@queue Transparent
@float _SrcBlend 5
@float _DstBlend 10
@float _Cull 0
@float _ZWrite 1
@float _ZTest 4
@color _Color
@blend [_SrcBlend] [_DstBlend] One OneMinusSrcAlpha
@zwrite [_ZWrite]
@ztest [_ZTest]
@cull [_Cull]
#include "engine.glsl"

uniform vec4 _Color;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vColor = aColor * _Color;
  gl_Position = ClipPosition();
}
#endif

@fragment
void main() { fragColor = vColor; }
