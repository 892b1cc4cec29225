// The soul leaving a character: a pale, glowing copy of the skin that thins away from the head down,
// as "_DissolveParameter" says (the same window as a dissolve).
@shader "Character/SoulOutEffect"
@queue Transparent
@tag RenderType Transparent
@texture _NoiseTex gray
@color _SoulColor 0.55 0.8 1 1
@float _SoulHeight 2
#include "character.glsl"
@blend SrcAlpha One One OneMinusSrcAlpha
@zwrite Off

@fragment
uniform vec4 _DissolveParameter;
uniform sampler2D _NoiseTex;
uniform vec4 _SoulColor;
uniform float _SoulHeight;

void main() {
  float gone = mix(_DissolveParameter.w, _DissolveParameter.z, LookProgress(_DissolveParameter));
  float height = clamp(HeightAboveFeet(RelativeToWorld(vRelative)) / max(_SoulHeight, 1e-3), 0.0, 1.0);
  float left = 0.6 * (1.0 - height) + 0.4 * texture(_NoiseTex, PatternUV() + vec2(0.0, _RealTime * 0.3)).r;
  if (left < gone) discard;
  vec4 color = texture(_MainTex, vUV) * vColor;
  float edge = 0.4 + 0.6 * pow(LookEdge(CharacterNormal(), ToEye()), 2.0);
  fragColor = vec4(mix(color.rgb, _SoulColor.rgb, 0.7), _SoulColor.a * edge * (1.0 - gone * 0.5));
}
