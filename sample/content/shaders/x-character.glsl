// The character shaders' light, with the looks that avatars write (character-looks.glsl).
// "_GlobalRimColor" makes every character flash at its edges.
@float _Metallic 0
@float _Smoothness 0.4
@color _ShadeColor 0.72 0.68 0.8
@color _DeepShadeColor 0.5 0.45 0.62
@float _Feather 0.06
#include "x-surface.glsl"
#include "character-looks.glsl"

#ifdef FRAGMENT
uniform vec4 _GlobalRimColor;
uniform float _Metallic;
uniform float _Smoothness;
uniform vec4 _ShadeColor;
uniform vec4 _DeepShadeColor;
uniform float _Feather;

vec4 Finish(vec3 lit, float alpha) {
  vec3 normal = SurfaceNormal(), toEye = normalize(-vRelative);
  lit = CharacterLooks(lit, normal, toEye, RelativeToWorld(vRelative), vUV);
  float rim = pow(Grazing(normal, toEye), 2.0);
  return vec4(ApplyAir(lit + _GlobalRimColor.rgb * rim, vRelative), CharacterAlpha(alpha));
}

vec4 StandardColor() {
  vec4 color = BaseColor();
  vec3 albedo = CharacterAlbedo(color.rgb * vColor.rgb, vUV), normal = SurfaceNormal(), toEye = normalize(-vRelative);
  vec3 light = CharacterLightDirection();
  float reach = LightReaching(vRelative, normal);
  float gloss = exp2(2.0 + 8.0 * _Smoothness);
  vec3 reflectance = mix(mix(vec3(0.04), albedo, _Metallic), vec3(1), pow(Grazing(normal, toEye), 5.0) * _Smoothness);
  vec3 highlight = vec3(pow(max(dot(normal, normalize(light + toEye)), 0.0), gloss));
  vec3 reflected = AmbientLight(reflect(-toEye, normal)) +
                   _LightColor * highlight * (gloss + 8.0) / 8.0 * max(dot(normal, light), 0.0) * reach;
  vec3 diffuse = AmbientLight(normal) + _LightColor * max(dot(normal, light), 0.0) * reach;
  return Finish(albedo * (1.0 - _Metallic) * diffuse + reflectance * reflected, color.a);
}

// Light, shade and deep shade, with feathered borders.
vec4 ToonColor() {
  vec4 color = BaseColor();
  float facing = dot(SurfaceNormal(), CharacterLightDirection()), feather = max(_Feather, 1e-4);
  vec3 shade = mix(_DeepShadeColor.rgb, _ShadeColor.rgb, smoothstep(-0.4 - feather, -0.4 + feather, facing));
  shade = mix(shade, vec3(1), smoothstep(0.1 - feather, 0.1 + feather, facing));
  // What another part of the body shadows takes the plain shade.
  shade = mix(min(shade, _ShadeColor.rgb), shade, LightReaching(vRelative, SurfaceNormal()));
  return Finish(CharacterAlbedo(color.rgb * vColor.rgb, vUV) * shade * min(_AmbientSky + _LightColor, 1.1), color.a);
}
#endif
