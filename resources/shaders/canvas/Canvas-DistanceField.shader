@shader "Canvas/DistanceField"
// Rich text. An outline of width 1 is an eighth of the font size; softness, dilation and offsets of 1
// are half that. "_OutlineWidthEX" adds to the width. "_UnderlayWidth" adds to the offset, toward
// "_UnderlayDirection", in degrees anticlockwise from the right.
@keywords OUTLINE_ON UNDERLAY_ON
@color _FaceColor 1 1 1 1
@float _FaceDilate 0
@color _OutlineColor 0 0 0 1
@float _OutlineWidth 0
@float _OutlineWidthEX 0
@float _OutlineSoftness 0
@color _UnderlayColor 0 0 0 0.5
@float _UnderlayOffsetX 0
@float _UnderlayOffsetY 0
@float _UnderlayDirection 0
@float _UnderlayWidth 0
@float _UnderlayDilate 0
@float _UnderlaySoftness 0
#include "canvas.glsl"

@fragment
uniform vec4 _MainTex_TexelSize;
uniform vec4 _FaceColor, _OutlineColor, _UnderlayColor;
uniform float _FaceDilate, _OutlineWidth, _OutlineWidthEX, _OutlineSoftness;
uniform float _UnderlayOffsetX, _UnderlayOffsetY, _UnderlayDirection, _UnderlayWidth;
uniform float _UnderlayDilate, _UnderlaySoftness;

// In texels, as text/glyph_atlas.h has them.
const float c_Spread = 10.0;
const float c_Unit = 3.0;

// Positive inside the glyph.
float DistanceAt(vec2 uv) { return (texture(_MainTex, uv).a * 255.0 - 128.0) / 128.0 * c_Spread; }

// Of the glyph grown by `growth`, with an edge `blur` wide. Both stop where the field ends.
float Coverage(float distance, float growth, float blur) {
  blur = min(blur, c_Spread);
  return clamp((distance + min(growth, c_Spread - 0.5 - blur / 2.0)) / blur + 0.5, 0.0, 1.0);
}

// Premultiplied.
vec4 Paint(vec4 color, float coverage) { return vec4(color.rgb, 1.0) * color.a * coverage; }
vec4 Over(vec4 front, vec4 back) { return front + back * (1.0 - front.a); }

// vUV2.x is the weight of bold type. vUV2.y picks a layer: 0 all, 1 only what lies behind, 2 only the face.
void main() {
  vec2 texel = vUV / _MainTex_TexelSize.xy;
  float pixel = max((length(dFdx(texel)) + length(dFdy(texel))) / 2.0, 1e-3);
  float distance = DistanceAt(vUV);
  float growth = (_FaceDilate + vUV2.x) * c_Unit;
  float outline = 0.0;
  float softness = _OutlineSoftness * c_Unit;
  vec4 behind = vec4(0.0);
#ifdef OUTLINE_ON
  outline = (_OutlineWidth * 2.0 + _OutlineWidthEX) * c_Unit;
  if (outline > 0.0) {
    behind = Paint(_OutlineColor, Coverage(distance, growth + outline, pixel + softness));
    softness = 0.0;
  }
#endif
#ifdef UNDERLAY_ON
  float angle = radians(_UnderlayDirection);
  vec2 offset = vec2(_UnderlayOffsetX, _UnderlayOffsetY) + vec2(cos(angle), sin(angle)) * _UnderlayWidth;
  float shifted = DistanceAt(vUV - clamp(offset, -1.0, 1.0) * c_Unit * _MainTex_TexelSize.xy);
  float underlayGrowth = min(growth + outline + _UnderlayDilate * c_Unit, c_Spread - c_Unit - pixel / 2.0);
  behind = Over(behind, Paint(_UnderlayColor, Coverage(shifted, underlayGrowth, pixel + _UnderlaySoftness * c_Unit)));
#endif
  // Hollowed out, or it would show through a face that fades.
  behind *= 1.0 - Coverage(distance, growth - pixel, pixel);
  vec4 face = Paint(vec4(vColor.rgb, 1.0) * _FaceColor, Coverage(distance, growth, pixel + softness));

  vec4 color = vUV2.y > 1.5 ? face : vUV2.y > 0.5 ? behind : Over(face, behind);
  Output(vec4(color.rgb / max(color.a, 1e-4), color.a * vColor.a));
}
