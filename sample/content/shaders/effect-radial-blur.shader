@shader "X_Shader/P_PosEffect/RadialBlur"
#include "blit.glsl"

uniform vec2 _BlurCenter;

@pass Streak
@fragment
uniform float _BlurFactor;

void main() {
  const int samples = 10;
  fragColor = vec4(0);
  for (int i = 0; i < samples; ++i) fragColor += texture(_MainTex, mix(vUV, _BlurCenter, _BlurFactor * float(i)));
  fragColor /= float(samples);
}

// Sharp at the centre, and more of the streaks towards the edges.
@pass Combine
@fragment
uniform sampler2D _BlurTex;
uniform float _LerpFactor;

void main() {
  float share = clamp(2.0 * distance(vUV, _BlurCenter) * _LerpFactor, 0.0, 1.0);
  fragColor = mix(texture(_MainTex, vUV), texture(_BlurTex, vUV), share);
}
