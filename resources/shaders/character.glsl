// The surface of a character: its skin's texture and colour, lit by the scene or by a light of its
// own, with every look of character-looks.glsl. The render model of an avatar's materials drives
// the blend, depth writing and cut-out; property blocks drive the rest.
@texture _MainTex white
@color _Color
@tag RenderType Opaque
@keywords _ALPHATEST_ON _ALPHABLEND_ON _ALPHAPREMULTIPLY_ON
@float _Mode 0
@float _Cutoff 0.5
@float _SrcBlend 1
@float _DstBlend 0
@float _ZWrite 1
@float _Cull 2
@blend [_SrcBlend] [_DstBlend] One OneMinusSrcAlpha
@zwrite [_ZWrite]
@cull [_Cull]
#include "engine.glsl"
#include "stencil.glsl"
#include "character-looks.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

VARYING vec2 vUV;
VARYING vec4 vColor;
VARYING vec3 vRelative;
VARYING vec3 vNormal;
VARYING vec3 vObject;

#ifdef VERTEX
void main() {
  vObject = ObjectPosition();
  vUV = Tile(aUV, _MainTex_ST);
  vColor = aColor * _Color;
  vRelative = RelativePosition();
  vNormal = WorldNormal();
  gl_Position = RelativeToClip(vRelative);
}
#else
uniform float _Cutoff;

vec3 CharacterNormal() { return normalize(gl_FrontFacing ? vNormal : -vNormal); }
vec3 ToEye() { return normalize(-vRelative); }
// Where the looks' patterns lie: on the body itself, so that they hold on a mesh without texture
// coordinates and move with it as it bends.
vec2 PatternUV() { return vec2(vObject.x + vObject.z, vObject.y) * 1.5; }

// Lit as the scene lights everything, but from the character's own light when it has one.
vec3 CharacterDiffuse(vec3 normal) {
  float direct = max(dot(normal, CharacterLightDirection()), 0.0);
  if (direct > 0.0) direct *= LightReaching(vRelative, normal);
  return AmbientLight(normal) + _LightColor * direct;
}

vec4 CharacterColor() {
  vec4 color = texture(_MainTex, vUV) * vColor;
#ifdef _ALPHATEST_ON
  if (color.a < _Cutoff) discard;
#endif
  vec3 normal = CharacterNormal();
  vec3 lit = CharacterAlbedo(color.rgb, vUV) * CharacterDiffuse(normal);
  lit = CharacterLooks(lit, normal, ToEye(), RelativeToWorld(vRelative), PatternUV());
#if defined(_ALPHABLEND_ON) || defined(_ALPHAPREMULTIPLY_ON)
  float alpha = CharacterAlpha(color.a);
#else
  float alpha = 1.0;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
  lit *= alpha;
#endif
  return vec4(ApplyFog(lit, vRelative), alpha);
}
#endif
