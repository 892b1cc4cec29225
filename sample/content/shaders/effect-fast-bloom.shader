@shader "X_Shader/P_PosEffect/FastBloom"
@texture _Bloom black
#include "x-blur.glsl"

@pass Bright
@fragment
uniform float _Threshold;
uniform float _Intensity;

void main() { fragColor = max(Shrunk() - _Threshold, 0.0) * _Intensity; }

@pass Vertical
@fragment
void main() { fragColor = BlurredAlong(vec2(0, 1)); }

@pass Horizontal
@fragment
void main() { fragColor = BlurredAlong(vec2(1, 0)); }

@pass Combine
@fragment
uniform sampler2D _Bloom;
uniform vec3 _Tonemapping;  // exposure, offset, share

void main() {
  vec4 picture = texture(_MainTex, vUV);
  vec3 color = picture.rgb + texture(_Bloom, vUV).rgb;
  vec3 graded = 1.0 - exp(-max(color * _Tonemapping.x + _Tonemapping.y, 0.0));
  fragColor = vec4(mix(color, graded, _Tonemapping.z), picture.a);
}
