@shader "X_Shader/B_Scene/Light BlinnPhong"
#include "x-scene.glsl"
