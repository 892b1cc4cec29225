// For a graphic with a material of its own, which graying changes and does not replace.
@shader "X_Shader/G_GUI/MaskGray"
@float _Saturation 1
#include "x-gui-gray.glsl"
