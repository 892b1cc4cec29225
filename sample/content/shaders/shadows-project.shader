// What XProjShadow's projector darkens the ground with. "_FalloffTex" fades it towards the edges.
@shader "X_Shader/A_Default/FastShadowsProj"
@queue AlphaTest+40
@texture _ShadowTex clear
@texture _FalloffTex white
@float _Strength 0.45
@blend DstColor Zero Zero One
@zwrite Off
@offset -1 -1
#include "surface.glsl"
#include "x-environment.glsl"

@fragment
uniform sampler2D _ShadowTex;
uniform sampler2D _FalloffTex;
uniform float _Strength;

void main() {
  vec3 place = ProjectorCoordinates(vRelative);
  if (!IsInsideProjector(place)) discard;
  float shadow = textureLod(_ShadowTex, place.xy, 0.0).a * textureLod(_FalloffTex, place.xy, 0.0).r;
  fragColor = vec4(vec3(1.0 - shadow * _Strength * (1.0 - LinearFog(vRelative))), 1);
}
