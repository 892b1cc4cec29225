// The air and the weather of a scene, as XEnvironmentSetting, HighFog and GodCamera describe them.
#include "engine.glsl"

uniform vec4 _XTime;  // t / 20, t, 2t, 3t of real time

float Hash(vec2 p) { return fract(sin(dot(mod(p, 289.0), vec2(12.9898, 78.233))) * 43758.5453); }

float Noise(vec2 p) {
  vec2 cell = floor(p), f = smoothstep(0.0, 1.0, fract(p));
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), f.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), f.x), f.y);
}

#ifdef FRAGMENT
uniform vec4 _XEnvColor;  // counts as far as its alpha says, so that a scene without presets has no tint
uniform float _lFogPower;
uniform float _HFogStart;
uniform float _HFogEnd;
uniform vec4 _HFogColor;
uniform float X_GLOBAL_XWEATHER_FADE;

uniform float _GodFogEnabled;
uniform mat4 _GodMatrixVP;
uniform sampler2D _GodTexture;
uniform float _GodFogIntensity;
uniform vec4 _GodFogColor;
uniform vec4 _GodFogTragetPos;        // and the radius of the clearing
uniform vec4 _GodFogTargetIntensity;  // how sharp its edge is, and how clear its middle

vec3 ApplyHeightFog(vec3 color, vec3 world) {
  if (_HFogEnd <= _HFogStart) return color;
  vec4 fog = _HFogColor == vec4(0) ? vec4(_FogColor.rgb, 1) : _HFogColor;
  return mix(color, fog.rgb, fog.a * (1.0 - smoothstep(_HFogStart, _HFogEnd, world.y)));
}

vec3 ApplyGodFog(vec3 color, vec3 world) {
  if (_GodFogEnabled == 0.0) return color;
  vec4 clip = _GodMatrixVP * vec4(world, 1);
  float amount = textureLod(_GodTexture, clip.xy / max(clip.w, 1e-4) * 0.5 + 0.5, 0.0).r * _GodFogIntensity;
  if (_GodFogTragetPos.w > 0.0) {
    float nearness = 1.0 - distance(world, _GodFogTragetPos.xyz) / _GodFogTragetPos.w;
    amount *= 1.0 - clamp(nearness * _GodFogTargetIntensity.x, 0.0, 1.0) * _GodFogTargetIntensity.y;
  }
  return mix(color, _GodFogColor.rgb, clamp(amount, 0.0, 1.0));
}

// A higher power keeps the near ground clear for longer.
float LinearFog(vec3 relative) { return pow(FogAmount(relative), 1.0 + max(_lFogPower, 0.0)); }

vec3 ApplyAir(vec3 color, vec3 relative) {
  vec3 world = RelativeToWorld(relative);
  color = ApplyGodFog(ApplyHeightFog(color * mix(vec3(1), _XEnvColor.rgb, _XEnvColor.a), world), world);
  return mix(color, _FogColor.rgb, LinearFog(relative));
}

// Snow settles, in patches at first, on what faces up. Rain darkens and adds shine.
void ApplyWeather(inout vec3 albedo, inout float shine, vec3 normal, vec3 world) {
#if defined(_WEATHER_SNOW)
  float cover = X_GLOBAL_XWEATHER_FADE * 1.5 * normal.y - 0.45 * Noise(world.xz * 0.9);
  albedo = mix(albedo, vec3(0.93, 0.95, 1.0), smoothstep(0.35, 0.6, cover));
#elif defined(_WEATHER_WETNESS)
  albedo *= 1.0 - 0.35 * X_GLOBAL_XWEATHER_FADE;
  shine += 0.6 * X_GLOBAL_XWEATHER_FADE;
#endif
}

float Highlight(vec3 normal, vec3 toEye, float gloss) {
  return pow(max(dot(normal, normalize(_LightDirection + toEye)), 0.0), gloss);
}

// 1 where the surface is seen edge on.
float Grazing(vec3 normal, vec3 toEye) { return 1.0 - clamp(dot(normal, toEye), 0.0, 1.0); }
#endif
