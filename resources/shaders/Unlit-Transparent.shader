@shader "Unlit/Transparent"
#include "transparent.glsl"
#include "surface.glsl"

@fragment
void main() {
  vec4 color = SurfaceColor();
  fragColor = vec4(ApplyFog(color.rgb, vRelative), color.a);
}
