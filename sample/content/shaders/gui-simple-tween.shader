// Shared by a group of graphics: moves their texture back and forth by up to _ArangeX and _ArangeY
// of it, _SpeedMove swings a second, and fades them in and out _SpeedFade times a second, in real time.
@shader "X_Shader/G_GUI/SimpleTween"
@float _SpeedMove 0
@float _SpeedFade 0
@float _ArangeX 0
@float _ArangeY 0
#include "canvas.glsl"

@fragment
uniform float _SpeedMove, _SpeedFade, _ArangeX, _ArangeY;

const float c_Turn = 6.2831853;

void main() {
  vec2 shift = vec2(_ArangeX, _ArangeY) * sin(_RealTime * _SpeedMove * c_Turn);
  float fade = 0.5 + 0.5 * cos(_RealTime * _SpeedFade * c_Turn);
  vec4 color = texture(_MainTex, vUV + shift) * vColor;
  Output(vec4(color.rgb, color.a * fade));
}
