// A graphic that keeps the share _Saturation of its colour.
#include "canvas.glsl"

#ifdef FRAGMENT
uniform float _Saturation;

void main() {
  vec4 color = texture(_MainTex, vUV) * vColor;
  Output(vec4(mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation), color.a));
}
#endif
