// The properties and the vertex stage that the plain built-in shaders share.
@texture _MainTex white
@color _Color
#include "engine.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

VARYING vec2 vUV;
VARYING vec4 vColor;
VARYING vec3 vRelative;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
  vUV = Tile(aUV, _MainTex_ST);
  vColor = aColor * _Color;
  vRelative = RelativePosition();
  vNormal = WorldNormal();
  gl_Position = RelativeToClip(vRelative);
}
#else
vec4 SurfaceColor() { return texture(_MainTex, vUV) * vColor; }
#endif
