// A picture of all directions: longitude across, with +z in the middle, and latitude up.
@shader "Skybox/Panoramic"
@queue Background
@texture _MainTex gray
@color _Tint
#include "skybox.glsl"

@fragment
uniform sampler2D _MainTex;
uniform vec3 _Tint;

void main() {
  vec3 direction = normalize(vDirection);
  vec2 uv = vec2(atan(direction.x, direction.z) / radians(360.0), asin(direction.y) / radians(180.0)) + 0.5;
  // The jump in longitude behind the camera would pick the smallest mipmap.
  fragColor = vec4(textureLod(_MainTex, uv, 0.0).rgb * _Tint, 1.0);
}
