// Wipes a graphic in or out from the left. Where _FadeTex is darker, the wipe arrives earlier.
@shader "X_Shader/G_GUI/FadeAnime"
@texture _FadeTex white
// Start and end in real time; 1 to fade in; 1 to fade evenly as well.
@vector _FadeParam 0 0 1 0
#include "canvas.glsl"

@fragment
uniform sampler2D _FadeTex;
uniform vec4 _FadeParam;

const float c_Softness = 0.2;

void main() {
  float progress = clamp((_RealTime - _FadeParam.x) / max(_FadeParam.y - _FadeParam.x, 1e-4), 0.0, 1.0);
  float arrival = vUV2.x * texture(_FadeTex, vUV2).r;
  float passed = smoothstep(0.0, c_Softness, progress * (1.0 + c_Softness) - arrival);
  vec2 shown = mix(1.0 - vec2(passed, progress), vec2(passed, progress), _FadeParam.z);
  vec4 color = texture(_MainTex, vUV) * vColor;
  Output(vec4(color.rgb, color.a * shown.x * mix(1.0, shown.y, _FadeParam.w)));
}
