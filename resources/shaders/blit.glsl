// The vertex stage of a shader for Graphics.Blit.
#include "engine.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

VARYING vec2 vUV;

#ifdef VERTEX
void main() {
  vUV = aUV;
  gl_Position = ClipPosition();
}
#endif
