@shader "X_Shader/B_Scene/Light BlinnPhong Terrain"
@texture _SlopeTex white
@color _SlopeColor 0.5 0.45 0.4
#define TERRAIN
#include "x-scene.glsl"
