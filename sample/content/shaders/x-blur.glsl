// What the blur and the bloom share.
#include "blit.glsl"

#ifdef FRAGMENT
uniform vec4 _Parameter;  // x is the distance between samples, in pixels

vec4 Shrunk() {
  vec2 d = _MainTex_TexelSize.xy * 0.5;
  return (texture(_MainTex, vUV + d) + texture(_MainTex, vUV - d) + texture(_MainTex, vUV + vec2(d.x, -d.y)) +
          texture(_MainTex, vUV + vec2(-d.x, d.y))) / 4.0;
}

vec4 BlurredAlong(vec2 axis) {
  const float weights[4] = float[](0.28, 0.21, 0.11, 0.04);
  vec2 stride = axis * _MainTex_TexelSize.xy * _Parameter.x;
  vec4 sum = texture(_MainTex, vUV) * weights[0];
  for (int i = 1; i < 4; ++i) {
    sum += (texture(_MainTex, vUV + stride * float(i)) + texture(_MainTex, vUV - stride * float(i))) * weights[i];
  }
  return sum;
}
#endif
