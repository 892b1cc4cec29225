// The face of a 3D card ("ui_kp01" materials): its icon, turned grey in the grey colour while
// _SetGrayColor is on, and faded over the window of real time in _FadeParameter.
@shader "X_Shader/UI/CardFace"
@color _GrayColor 0.6 0.6 0.6 1
@float _SetGrayColor 0
#include "x-surface.glsl"

@vertex
void main() { EmitVertex(RelativePosition()); }

@fragment
uniform vec4 _GrayColor;
uniform float _SetGrayColor;

void main() {
  vec4 color = BaseColor() * vColor;
  float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(color.rgb, luminance * _GrayColor.rgb, step(0.5, _SetGrayColor)), color.a);
}
