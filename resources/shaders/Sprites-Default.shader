@shader "Sprites/Default"
#include "transparent.glsl"
#include "surface.glsl"

@fragment
void main() { fragColor = SurfaceColor(); }
