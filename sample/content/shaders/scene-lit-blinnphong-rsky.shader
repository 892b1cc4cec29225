@shader "X_Shader/B_Scene/Light BlinnPhong RSKY"
@float _Reflection 0.2
#define REFLECTS_SKY
#include "x-scene.glsl"
