@shader "X_Shader/B_Scene/Light BlinnPhong Wind"
@float _Sway 0.08
#define WIND
#include "x-scene.glsl"
