// Sets the highest stencil bit, which renderers with a mask interaction test.
@shader "Hidden/SpriteMask"
@colormask None
@zwrite Off
@ztest Always
@cull Off
@stencil 128 Always Replace 128 128
#include "surface.glsl"

@fragment
uniform float _Cutoff;

void main() {
  fragColor = SurfaceColor();
  if (fragColor.a < _Cutoff) discard;
}
