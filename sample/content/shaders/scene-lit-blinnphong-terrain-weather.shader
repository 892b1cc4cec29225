@shader "X_Shader/B_Scene/Light BlinnPhong Terrain Weather"
@texture _SlopeTex white
@color _SlopeColor 0.5 0.45 0.4
#define TERRAIN
@keywords _WEATHER_SNOW _WEATHER_WETNESS
#define WEATHER
#include "x-scene.glsl"
