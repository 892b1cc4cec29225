// The darkened guide overlay, in its graphic's colour, with a hole that lets the screen below show.
// _Origin is in pixels of a screen _ScreenWidth wide (0: of this screen), from the bottom left:
// _MaskType 0 is a circle round (x, y) of radius z; 1 a rectangle round (x, y) of half size (z, w);
// any other type has no hole. The hole's edge fades over _Feather pixels.
@shader "X_Shader/G_GUI/GuideMask"
@float _MaskType 0
@float _ScreenWidth 0
@vector _Origin 0 0 0 0
@float _Feather 2
#include "canvas.glsl"

@fragment
uniform float _MaskType, _ScreenWidth, _Feather;
uniform vec4 _Origin;

// How far outside the hole a pixel lies; negative inside.
float OutsideHole(vec2 pixel) {
  if (_MaskType < -0.5 || _MaskType > 1.5) return 1e6;
  float scale = _ScreenWidth > 0.0 ? _TargetSize.x / _ScreenWidth : 1.0;
  vec2 offset = pixel - _Origin.xy * scale;
  if (_MaskType < 0.5) return length(offset) - _Origin.z * scale;
  vec2 beyond = abs(offset) - _Origin.zw * scale;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0);
}

void main() {
  vec4 color = texture(_MainTex, vUV) * vColor;
  float shown = clamp(OutsideHole(gl_FragCoord.xy) / max(_Feather, 1e-3) + 0.5, 0.0, 1.0);
  Output(vec4(color.rgb, color.a * shown));
}
