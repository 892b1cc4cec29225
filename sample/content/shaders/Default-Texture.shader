// Unlit. XShader finds the shader bundle by this file's name.
@shader "X_Shader/A_Default/Texture"
#include "x-surface.glsl"

@vertex
void main() { EmitVertex(RelativePosition()); }

@fragment
void main() { fragColor = BaseColor() * vColor; }
