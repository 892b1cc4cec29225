@shader "X_Shader/G_GUI/GaussianBlur"
// Texels between two samples.
@float _BlurSize 2
#include "canvas.glsl"

@fragment
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;

const float c_Weights[5] = float[](0.0625, 0.25, 0.375, 0.25, 0.0625);

void main() {
  vec4 sum = vec4(0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      vec4 texel = texture(_MainTex, vUV + vec2(x - 2, y - 2) * _BlurSize * _MainTex_TexelSize.xy);
      // Weighted by alpha, so that transparent texels do not darken the edge.
      sum += vec4(texel.rgb, 1) * texel.a * c_Weights[x] * c_Weights[y];
    }
  }
  Output(vec4(sum.rgb / max(sum.a, 1e-4), sum.a) * vColor);
}
