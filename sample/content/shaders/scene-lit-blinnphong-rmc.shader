@shader "X_Shader/B_Scene/Light BlinnPhong RMC"
@texture _MaskTex white
@float _Reflection 0.5
#define MASKED
#include "x-scene.glsl"
