// The career band of a 3D card ("ui_kp02" materials), tinted in the career colour _MultiColorR.
@shader "X_Shader/UI/CardCareerColor"
@color _MultiColorR 1 1 1 1
#include "x-surface.glsl"

@vertex
void main() { EmitVertex(RelativePosition()); }

@fragment
uniform vec4 _MultiColorR;

void main() {
  vec4 color = BaseColor() * vColor * _MultiColorR;
  fragColor = vec4(color.rgb, color.a);
}
