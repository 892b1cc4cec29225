// An invisible character: only a faint outline where its surface is seen edge on.
@shader "Character/InvisibleEffect"
@queue Transparent
@tag RenderType Transparent
@color _OutlineColor 0.7 0.85 1 0.35
@float _OutlinePower 3
#include "character.glsl"
@blend SrcAlpha OneMinusSrcAlpha Zero One
@zwrite Off

@fragment
uniform vec4 _OutlineColor;
uniform float _OutlinePower;

void main() {
  float edge = pow(LookEdge(CharacterNormal(), ToEye()), max(_OutlinePower, 1e-3));
  fragColor = vec4(_OutlineColor.rgb, _OutlineColor.a * edge);
}
