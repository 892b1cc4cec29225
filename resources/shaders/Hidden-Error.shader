// Stands in for a shader that is missing or does not compile.
@shader "Hidden/Error"
@cull Off
#include "blit.glsl"

@fragment
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
