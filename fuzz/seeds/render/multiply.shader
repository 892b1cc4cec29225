// Tints what a projector reaches by a texture, as far as that is opaque.
@shader "Projector/Multiply"
@queue AlphaTest+40
@blend DstColor Zero Zero One
@zwrite Off
@offset -1 -1
#include "surface.glsl"

@fragment
void main() {
  vec3 coordinates = ProjectorCoordinates(vRelative);
  vec4 color = texture(_MainTex, coordinates.xy) * _Color;
  float strength = IsInsideProjector(coordinates) ? color.a * (1.0 - FogAmount(vRelative)) : 0.0;
  fragColor = vec4(mix(vec3(1.0), color.rgb, strength), 1.0);
}
