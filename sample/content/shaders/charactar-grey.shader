@shader "X_Shader/C_Charactar/Grey"
#include "x-character.glsl"

@vertex
void main() { EmitVertex(RelativePosition()); }

@fragment
void main() {
  vec4 color = StandardColor();
  fragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
