@shader "Unlit"
#include "solid.glsl"

@fragment
void main() {
  vec4 color = SolidColor();
  fragColor = vec4(ApplyFog(color.rgb, vRelative), color.a);
}
