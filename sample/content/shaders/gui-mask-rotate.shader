// Cuts a graphic by the alpha of _MaskTex, which turns about the graphic's centre at _RotateSpeed
// degrees a second of real time. The second texture coordinates run from 0 to 1 across the graphic.
@shader "X_Shader/G_GUI/MaskRotate"
@float _RotateSpeed 0
@float _Saturation 1
@texture _MaskTex white
#include "canvas.glsl"

@fragment
uniform float _RotateSpeed, _Saturation;
uniform sampler2D _MaskTex;

void main() {
  float angle = radians(mod(_RealTime * _RotateSpeed, 360.0));
  mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
  vec2 place = turn * (vUV2 - 0.5) + 0.5;
  float inside = step(0.0, place.x) * step(place.x, 1.0) * step(0.0, place.y) * step(place.y, 1.0);
  vec4 color = texture(_MainTex, vUV) * vColor;
  color.a *= texture(_MaskTex, place).a * inside;
  Output(vec4(mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation), color.a));
}
