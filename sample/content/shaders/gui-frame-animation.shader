// Plays a sheet of frames, row by row from the top left, since the real time _STime.
@shader "X_Shader/G_GUI/FrameAnimation"
@float _XCount 4
@float _YCount 4
@float _Speed 15
@float _Luminance 1
@float _STime 0
#include "canvas.glsl"

@fragment
uniform float _XCount, _YCount, _Speed, _Luminance, _STime;

void main() {
  vec2 cells = max(vec2(_XCount, _YCount), 1.0);
  float frame = mod(floor(max(_RealTime - _STime, 0.0) * _Speed), cells.x * cells.y);
  float row = floor((frame + 0.5) / cells.x);
  vec2 cell = vec2(frame - row * cells.x, cells.y - 1.0 - row);
  vec4 color = texture(_MainTex, (cell + vUV) / cells) * vColor;
  Output(vec4(color.rgb * _Luminance, color.a));
}
