@shader "X_Shader/C_Charactar/PBR/Standard"
#include "x-character.glsl"

@vertex
void main() { EmitVertex(RelativePosition()); }

@fragment
void main() { fragColor = StandardColor(); }
