// The glowing ring of a drag gauge, added onto what lies below. The ring is the lower half of a circle
// swept from its left end: the part up to _Range (0 to 1) is lit, and _ShowRange is how bright the glow
// is while it builds and fades.
@shader "X_Shader/G_GUI/EffectAdditive"
@float _Range 0
@float _ShowRange 0
#include "canvas.glsl"
@blend SrcAlpha One One One

@fragment
uniform float _Range, _ShowRange;

void main() {
  vec4 color = texture(_MainTex, vUV) * vColor;
  vec2 fromCentre = vUV - vec2(0.5);
  // 0 at the ring's left end, 1 at its right end, along the lower half.
  float swept = acos(clamp(dot(normalize(fromCentre + vec2(1e-6, 0.0)), vec2(-1.0, 0.0)), -1.0, 1.0)) / 3.14159265;
  float lit = fromCentre.y <= 0.0 && swept <= _Range ? 1.0 : 0.0;
  Output(vec4(color.rgb, color.a * lit * clamp(_ShowRange, 0.0, 1.0)));
}
