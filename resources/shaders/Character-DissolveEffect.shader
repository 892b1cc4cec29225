// Shown in place of a skin while it dissolves: the skin burns away through noise, with a glowing
// edge, as "_DissolveParameter" says. Its z is how much is gone at the end of the window, its w how
// much at the start, so a dissolve out goes from 0 to 1 and one in from 1 to 0.
@shader "Character/DissolveEffect"
@queue AlphaTest
@tag RenderType TransparentCutout
@texture _NoiseTex gray
@color _EdgeColor 1 0.55 0.15 1
@float _EdgeWidth 0.08
#include "character.glsl"

@fragment
uniform vec4 _DissolveParameter;
uniform sampler2D _NoiseTex;
uniform vec4 _EdgeColor;
uniform float _EdgeWidth;

void main() {
  float gone = mix(_DissolveParameter.w, _DissolveParameter.z, LookProgress(_DissolveParameter));
  // The noise lies mostly near its middle: spread it over the whole range.
  float grain = clamp((texture(_NoiseTex, PatternUV() * 2.5).r - 0.5) * 2.5 + 0.5, 0.0, 1.0);
  if (grain < gone * (1.0 + _EdgeWidth)) discard;
  vec4 color = CharacterColor();
  float edge = 1.0 - smoothstep(0.0, _EdgeWidth, grain - gone * (1.0 + _EdgeWidth));
  fragColor = vec4(mix(color.rgb, _EdgeColor.rgb * 2.0, gone > 0.0 ? edge : 0.0), 1.0);
}
