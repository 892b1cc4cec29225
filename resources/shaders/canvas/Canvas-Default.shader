@shader "Canvas/Default"
#include "canvas.glsl"

@fragment
void main() { Output(texture(_MainTex, vUV) * vColor); }
