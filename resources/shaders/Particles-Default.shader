// A soft disc, blended by alpha; with a "_DstBlend" of 1 it glows. A "_Softness" of 0 shows the whole texture.
@shader "Particles/Default"
@float _Softness 1
@float _DstBlend 10
#include "transparent.glsl"
#include "surface.glsl"
@blend SrcAlpha [_DstBlend] One OneMinusSrcAlpha

@fragment
uniform float _Softness;

void main() {
  float disc = 1.0 - smoothstep(0.1, 0.5, distance(vUV, vec2(0.5)));
  fragColor = SurfaceColor();
  fragColor.a *= mix(1.0, disc, _Softness) * (1.0 - FogAmount(vRelative));
}
