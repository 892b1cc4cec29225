@shader "X_Shader/C_Charactar/Toon/DoubleShadeWithFeather"
#include "x-character.glsl"

@vertex
void main() { EmitVertex(RelativePosition()); }

@fragment
void main() { fragColor = ToonColor(); }
