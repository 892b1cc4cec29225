// Also draws itself flattened, along the light, onto the ground plane of a PlaneShadowCaster.
@shader "X_Shader/C_Charactar/Toon/DoubleShadeWithFeatherAndShadow"
@color _PlaneShadowColor 0 0 0 0.45
#include "x-character.glsl"

@pass Body
@vertex
void main() { EmitVertex(RelativePosition()); }

@fragment
void main() { fragColor = ToonColor(); }

@pass Shadow
@blend SrcAlpha OneMinusSrcAlpha Zero One
@zwrite Off
@offset -2 -2
// Each pixel darkens once, however many triangles fall on it.
@stencil 64 NotEqual Replace 64 64
@vertex
uniform mat4 _World2Ground;
uniform mat4 _Ground2World;
// A direction of the avatar's own: how far the shadow leans along x and z for each unit of height.
uniform float _1st_PlanShadowDir;
uniform float _2st_PlanShadowDir;

void main() {
  vec3 place = (_World2Ground * vec4(RelativeToWorld(RelativePosition()), 1)).xyz;
  vec3 toLight = normalize(mat3(_World2Ground) * _LightDirection);
  vec2 lean = vec2(_1st_PlanShadowDir, _2st_PlanShadowDir);
  place.xz -= lean != vec2(0) ? -lean * max(place.y, 0.0) : toLight.xz * max(place.y, 0.0) / max(toLight.y, 0.1);
  EmitVertex(WorldToRelative((_Ground2World * vec4(place.x, 0, place.z, 1)).xyz));
}

@fragment
uniform vec4 _PlaneShadowColor;
uniform float _3st_PlanShadowInt;  // the avatar's own darkness of the shadow, when above 0

void main() {
  float darkness = _3st_PlanShadowInt > 0.0 ? _3st_PlanShadowInt : _PlaneShadowColor.a;
  fragColor = vec4(_PlaneShadowColor.rgb, darkness * (1.0 - LinearFog(vRelative)));
}
