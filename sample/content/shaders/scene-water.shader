// Rippling water. A ReflectiveWater beside its renderer gives it a mirror image, and a
// WaterSpecular the direction that its glitter is seen from.
@shader "X_Shader/B_Scene/wate02"
@queue Transparent-100
@tag RenderType Transparent
@lod 300 200 100
@color _Color 0.12 0.42 0.55 0.8
@float _RippleScale 0.9
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
#include "x-environment.glsl"

VARYING vec3 vRelative;

@vertex
void main() {
  vRelative = RelativePosition();
  gl_Position = RelativeToClip(vRelative);
}

@fragment
uniform vec4 _Color;
uniform float _RippleScale;
uniform vec4 _speculardor;
uniform sampler2D _ReflectionTex;
uniform float _Reflects;

void main() {
  vec2 place = RelativeToWorld(vRelative).xz * _RippleScale;
  vec2 ripple = vec2(Noise(place + _XTime.y * 0.4), Noise(place.yx * 1.3 - _XTime.y * 0.3)) - 0.5;
  vec3 normal = normalize(vec3(ripple.x * 0.3, 1, ripple.y * 0.3)), toEye = normalize(-vRelative);
  vec3 color = _Color.rgb * DiffuseLight(normal);
  float mirror = 0.15 + 0.65 * pow(Grazing(normal, toEye), 2.0);
#if LOD >= 200
  vec3 above = _Reflects > 0.0 ? texture(_ReflectionTex, ScreenUV() + ripple * 0.015).rgb : _FogColor.rgb;
  color = mix(color, above, mirror);
#endif
#if LOD >= 300
  color += _LightColor * 0.7 * Highlight(normal, _speculardor.xyz == vec3(0) ? toEye : -normalize(_speculardor.xyz), 160.0);
#endif
  fragColor = vec4(ApplyAir(color, vRelative), mix(_Color.a, 1.0, mirror));
}
