// Marks where interface models may show: the graphic's shape writes "_Stencil" into the stencil
// buffer and no colour, and the models below it test for that value.
@shader "X_Shader/G_GUI/ModelStenil"
#include "canvas.glsl"

@fragment
void main() { Output(texture(_MainTex, vUV) * vColor); }
