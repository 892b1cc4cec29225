@shader "Skybox/Gradient"
@queue Background
@color _SkyColor 0.25 0.45 0.8
@color _HorizonColor 0.75 0.85 0.95
@color _GroundColor 0.35 0.33 0.3
@float _SunSize 0.04
#include "skybox.glsl"

@fragment
uniform vec3 _SkyColor;
uniform vec3 _HorizonColor;
uniform vec3 _GroundColor;
uniform float _SunSize;

void main() {
  vec3 direction = normalize(vDirection);
  vec3 sky = mix(_HorizonColor, direction.y > 0.0 ? _SkyColor : _GroundColor, sqrt(abs(direction.y)));
  float sun = 1.0 - smoothstep(0.5, 1.0, distance(direction, _LightDirection) / max(_SunSize, 1e-5));
  fragColor = vec4(sky + _LightColor * sun * step(0.0, direction.y), 1.0);
}
