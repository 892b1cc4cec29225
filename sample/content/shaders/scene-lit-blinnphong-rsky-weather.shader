@shader "X_Shader/B_Scene/Light BlinnPhong RSKY Weather"
@float _Reflection 0.2
#define REFLECTS_SKY
@keywords _WEATHER_SNOW _WEATHER_WETNESS
#define WEATHER
#include "x-scene.glsl"
