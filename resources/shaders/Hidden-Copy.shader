@shader "Hidden/Copy"
#include "blit.glsl"

@fragment
void main() { fragColor = texture(_MainTex, vUV); }
