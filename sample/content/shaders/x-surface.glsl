// What scenery and characters share: a surface that is opaque, cut out, or fading.
@texture _MainTex white
@color _Color
@tag RenderType Opaque
@keywords _ALPHATEST_ON _ALPHABLEND_ON
@float _Cutoff 0.5
@float _SrcBlend 1
@float _DstBlend 0
@float _Cull 2
@blend [_SrcBlend] [_DstBlend] One OneMinusSrcAlpha
@cull [_Cull]
#include "stencil.glsl"
#include "x-environment.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

VARYING vec2 vUV;
VARYING vec4 vColor;
VARYING vec3 vRelative;
VARYING vec3 vNormal;

#ifdef VERTEX
void EmitVertex(vec3 relative) {
  vUV = Tile(aUV, _MainTex_ST);
  vColor = aColor;
  vRelative = relative;
  vNormal = WorldNormal();
  gl_Position = RelativeToClip(relative);
}
#else
uniform float _Cutoff;
uniform vec4 _FadeParameter;  // from when, until when, the alpha to reach, the alpha to leave
#define SURFACE_FADES  // so that the characters' looks leave the fade to it
uniform vec4 _FadeOutParam;   // of a wall before the camera: from when, until when, from which alpha, to which

vec4 BaseColor() {
  vec4 color = texture(_MainTex, vUV) * _Color;
#ifdef _ALPHATEST_ON
  if (color.a < _Cutoff) discard;
#endif
#ifdef _ALPHABLEND_ON
  if (_FadeParameter.y > 0.0) {
    float progress = clamp((_XTime.y - _FadeParameter.x) / max(_FadeParameter.y - _FadeParameter.x, 1e-4), 0.0, 1.0);
    color.a *= mix(_FadeParameter.w, _FadeParameter.z, progress);
  }
#else
  color.a = 1.0;
#endif
  if (_FadeOutParam.y > 0.0) {
    float progress = clamp((_RealTime - _FadeOutParam.x) / max(_FadeOutParam.y - _FadeOutParam.x, 1e-4), 0.0, 1.0);
    color.a *= mix(_FadeOutParam.z, _FadeOutParam.w, progress);
  }
  return color;
}

vec3 SurfaceNormal() { return normalize(gl_FrontFacing ? vNormal : -vNormal); }
#endif
