@shader "X_Shader/G_GUI/Gray"
@float _Saturation 0
#include "x-gui-gray.glsl"
