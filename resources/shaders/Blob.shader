// A dark disc with a soft edge.
@shader "Blob"
#include "transparent.glsl"
#include "surface.glsl"
@offset -1 -1

@fragment
void main() {
  float disc = 1.0 - smoothstep(0.15, 0.5, distance(vUV, vec2(0.5)));
  fragColor = vec4(0, 0, 0, 0.5 * disc * (1.0 - FogAmount(vRelative)));
}
