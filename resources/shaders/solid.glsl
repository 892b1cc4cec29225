// A surface that is opaque until its material says otherwise.
@tag RenderType Opaque
@keywords _ALPHATEST_ON
@float _Cutoff 0.5
@float _SrcBlend 1
@float _DstBlend 0
@float _ZWrite 1
@float _Cull 2
@blend [_SrcBlend] [_DstBlend] One OneMinusSrcAlpha
@zwrite [_ZWrite]
@cull [_Cull]
#include "surface.glsl"
#include "stencil.glsl"

#ifdef FRAGMENT
uniform float _Cutoff;
uniform float _DstBlend;

vec4 SolidColor() {
  vec4 color = SurfaceColor();
#ifdef _ALPHATEST_ON
  if (color.a < _Cutoff) discard;
#endif
  return vec4(color.rgb, _DstBlend == 0.0 ? 1.0 : color.a);
}
#endif
