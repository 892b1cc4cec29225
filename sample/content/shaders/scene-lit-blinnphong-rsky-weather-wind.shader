@shader "X_Shader/B_Scene/Light BlinnPhong RSKY Weather Wind"
@float _Reflection 0.2
#define REFLECTS_SKY
@keywords _WEATHER_SNOW _WEATHER_WETNESS
#define WEATHER
@float _Sway 0.08
#define WIND
#include "x-scene.glsl"
