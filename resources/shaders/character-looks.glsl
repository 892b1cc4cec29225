// The short looks of characters: what avatars write into their renderers' property blocks. A timed
// look is a window of real time, x from when and y until when, that the shader plays by itself; a
// window whose end is 0 was never written. Every look is off at its properties' defaults, so a
// material that none was written to draws as it always did. Include it after engine.glsl.
@keywords _MULTICOLOR _USE_CHARACTER_EFFECT
@color _BaseColor 1 1 1 1
@texture _MultiColorMask white
@texture _Perifaction_Tex gray
@texture _ElectricFlowFlowTex1 gray
@texture _ElectricFlowFlowTex2 gray
@float _Frozen 0
@float _ElectricFlow 0

#ifdef FRAGMENT
uniform vec4 _BaseColor;  // only its alpha: how opaque the whole character is

// Fade: z is the alpha to reach, w the one it leaves from (1 for a fade out, 0 for a fade in). A
// surface that fades by itself defines SURFACE_FADES.
#ifndef SURFACE_FADES
uniform vec4 _FadeParameter;
#endif
// A hit: the rim flashes in _RimColor and dies away over the window.
uniform vec4 _RimColor;
uniform vec4 _HitRimParameter;
// Petrification: toward stone over the window when _Perifaction_Degree is 1, back when it is 0.
uniform vec4 _PerifactionParameter;
uniform sampler2D _Perifaction_Tex;
uniform float _Perifaction_Degree;
// Frozen: ice climbs from the height w to the height z above the character's feet.
uniform float _Frozen;
uniform vec4 _FrozenParameter;
uniform vec4 _FrozenRimColor;
uniform vec4 _FrezzeColor;
uniform float _Frezz;
// The second frozen look: a cold rim light while its window runs. Its vector is (on, power,
// inside mask, mask level).
uniform vec4 _Frozen2TimeParames;
uniform vec4 _Frozen2Parames;
uniform vec4 _Frozen2RimLightColor;
// Paralysis: bands of light where two flowing noises meet.
uniform float _ElectricFlow;
uniform vec4 _ElectricFlowColor;
uniform float _ElectricFlowColorStrength;
uniform float _ElectricFlowWidth;
uniform float _ElectricFlowPowStrength;
uniform sampler2D _ElectricFlowFlowTex1;
uniform sampler2D _ElectricFlowFlowTex2;
uniform vec4 _ElectricFlowFlowSpeed;
uniform vec4 _ElectricFlowFlowSpeed1;
// Colours: the hair's replacement, a grey look, and the dye of three regions of a mask.
uniform vec4 _RepColor;
uniform vec4 _GrayColor;
uniform float _SetGrayColor;
uniform float _MultiColorEnabled;
uniform vec4 _MultiColorR;
uniform vec4 _MultiColorG;
uniform vec4 _MultiColorB;
uniform sampler2D _MultiColorMask;
// A light of the character's own, pointing toward it.
uniform float _EnabledCustomLight;
uniform vec4 _LightDir;

float LookProgress(vec4 window) { return clamp((_RealTime - window.x) / max(window.y - window.x, 1e-4), 0.0, 1.0); }
bool IsLookRunning(vec4 window) { return window.y > 0.0 && _RealTime >= window.x && _RealTime <= window.y; }
float LookEdge(vec3 normal, vec3 toEye) { return 1.0 - clamp(dot(normal, toEye), 0.0, 1.0); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 CharacterLightDirection() {
  return _EnabledCustomLight > 0.5 && dot(_LightDir.xyz, _LightDir.xyz) > 0.0 ? normalize(_LightDir.xyz) : _LightDirection;
}

// Height above the character's object, in world units.
float HeightAboveFeet(vec3 world) { return world.y - RelativeToWorld(_Model[3].xyz).y; }

// The surface's own colour, dyed, replaced or greyed.
vec3 CharacterAlbedo(vec3 albedo, vec2 uv) {
#ifdef _MULTICOLOR
  if (_MultiColorEnabled > 0.0) {
    vec3 mask = texture(_MultiColorMask, uv).rgb;
    float total = mask.r + mask.g + mask.b;
    vec3 dye = (_MultiColorR.rgb * mask.r + _MultiColorG.rgb * mask.g + _MultiColorB.rgb * mask.b) / max(total, 1e-4);
    albedo = mix(albedo, dye * (0.35 + Luminance(albedo)), clamp(total, 0.0, 1.0));
  }
#endif
  if (_RepColor.a > 0.0) albedo = _RepColor.rgb * (0.35 + 0.65 * Luminance(albedo));
  if (_SetGrayColor > 0.5) albedo = vec3(Luminance(albedo)) * _GrayColor.rgb;
  return albedo;
}

float CharacterAlpha(float alpha) {
  alpha *= _BaseColor.a;
#if defined(_ALPHABLEND_ON) && !defined(SURFACE_FADES)
  if (_FadeParameter.y > 0.0) alpha *= mix(_FadeParameter.w, _FadeParameter.z, LookProgress(_FadeParameter));
#endif
  return alpha;
}

// What the looks lay over the lit colour. `uv` places their patterns.
vec3 CharacterLooks(vec3 lit, vec3 normal, vec3 toEye, vec3 world, vec2 uv) {
  float edge = LookEdge(normal, toEye);
  if (_PerifactionParameter.y > 0.0) {
    float progress = LookProgress(_PerifactionParameter);
    float stone = _Perifaction_Degree > 0.5 ? progress : 1.0 - progress;
    vec3 rock = vec3(0.55, 0.53, 0.5) * (0.45 + texture(_Perifaction_Tex, uv * 2.0).r) * (0.4 + Luminance(lit));
    lit = mix(lit, rock, stone);
  }
#ifdef _USE_CHARACTER_EFFECT
  if (_Frozen > 0.5) {
    float line = mix(_FrozenParameter.w, _FrozenParameter.z, LookProgress(_FrozenParameter));
    float ice = 1.0 - smoothstep(line - 0.05, line + 0.05, HeightAboveFeet(world));
    lit = mix(lit, _FrezzeColor.rgb * (0.6 + 0.4 * Luminance(lit)), _Frezz * ice) + _FrozenRimColor.rgb * pow(edge, 3.0) * ice;
  }
  if (_ElectricFlow > 0.5) {
    float first = texture(_ElectricFlowFlowTex1, uv + _ElectricFlowFlowSpeed.xy * _RealTime).r;
    float second = texture(_ElectricFlowFlowTex2, uv * 1.3 + _ElectricFlowFlowSpeed1.xy * _RealTime).r;
    float band = 1.0 - smoothstep(0.0, max(_ElectricFlowWidth, 1e-3), abs(first - second));
    lit += _ElectricFlowColor.rgb * _ElectricFlowColorStrength * pow(band, max(_ElectricFlowPowStrength, 1e-3)) * 0.25;
  }
#endif
  if (_Frozen2Parames.x > 0.5 && IsLookRunning(_Frozen2TimeParames)) {
    float rim = max(pow(edge, max(_Frozen2Parames.y, 1e-3)) - _Frozen2Parames.w, 0.0);
    lit = mix(lit, _Frozen2RimLightColor.rgb, clamp(rim + _Frozen2Parames.z * 0.5, 0.0, 1.0));
  }
  if (IsLookRunning(_HitRimParameter)) {
    float flash = (1.0 - LookProgress(_HitRimParameter)) * (0.35 + 0.65 * pow(edge, 2.0));
    lit += _RimColor.rgb * flash;
  }
  return lit;
}
#endif
