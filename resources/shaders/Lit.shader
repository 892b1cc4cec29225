@shader "Lit"
@color _EmissionColor 0 0 0
#include "solid.glsl"

@fragment
uniform vec3 _EmissionColor;

void main() {
  vec4 color = SolidColor();
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  fragColor = vec4(ApplyFog(color.rgb * DiffuseLight(normal, vRelative) + _EmissionColor, vRelative), color.a);
}
