// An emblem of a 3D card ("ui_kp03" element, "ui_kp04" career): one cell of a strip of emblems, picked
// by the scale and offset in _MainTex_ST, with its relief from the same cell of _NormalMap.
@shader "X_Shader/UI/CardEmblem"
@texture _NormalMap white
#include "x-surface.glsl"

uniform sampler2D _NormalMap;
uniform vec4 _NormalMap_ST;
VARYING vec2 vReliefUV;

@vertex
void main() {
  vReliefUV = Tile(aUV, _NormalMap_ST);
  EmitVertex(RelativePosition());
}

@fragment
void main() {
  vec4 color = BaseColor() * vColor;
  float relief = texture(_NormalMap, vReliefUV).b;
  fragColor = vec4(color.rgb * (0.75 + 0.25 * relief), color.a);
}
