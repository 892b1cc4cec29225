// The scene shaders. Each file that includes this defines the features that it has.
// Level 100 is diffuse only, 200 adds highlights and wind, 300 reflections and grain.
@lod 300 200 100
@float _Shine 0.15
@float _Gloss 32
#include "x-surface.glsl"

#ifdef VERTEX
#ifdef WIND
uniform float _Sway;
uniform vec4 _InteractivePositions[6];  // and the range of each

// Only what stands above its object's origin moves.
vec3 Bend(vec3 relative) {
  float height = clamp(relative.y - _Model[3].y, 0.0, 1.0);
  vec3 world = RelativeToWorld(relative);
#if LOD >= 200
  relative.xz += vec2(1, 0.4) * sin(_XTime.z + world.x * 0.7 + world.z * 0.5) * _Sway * height;
#endif
  for (int i = 0; i < 6; ++i) {
    vec3 away = world - _InteractivePositions[i].xyz;
    float nearness = max(1.0 - length(away) / max(_InteractivePositions[i].w, 1e-4), 0.0);
    float push = pow(nearness, 4.0) * height;
    relative += vec3(away.x, 0, away.z) / max(length(away.xz), 0.05) * push - vec3(0, 0.6 * push, 0);
  }
  return relative;
}
#else
vec3 Bend(vec3 relative) { return relative; }
#endif

void main() { EmitVertex(Bend(RelativePosition())); }
#else
uniform float _Shine;
uniform float _Gloss;
uniform float _Reflection;
uniform sampler2D _MaskTex;
uniform sampler2D _SlopeTex;
uniform vec4 _SlopeColor;

void main() {
  vec4 color = BaseColor();
  vec3 normal = SurfaceNormal(), toEye = normalize(-vRelative), world = RelativeToWorld(vRelative);
  float shine = _Shine, reflection = _Reflection;
  color.rgb *= vColor.rgb;
#ifdef WIND
  if (!gl_FrontFacing) normal = -normal;  // light shines through leaves
#endif
#ifdef TERRAIN
  color.rgb = mix(texture(_SlopeTex, vUV).rgb * _SlopeColor.rgb, color.rgb, smoothstep(0.7, 0.85, normal.y));
#endif
#ifdef MASKED
  vec3 mask = texture(_MaskTex, vUV).rgb;  // roughness, metal, cavity
  shine *= 2.0 - mask.r;
  reflection *= mask.g;
  color.rgb *= mask.b;
#endif
#if defined(TERRAIN) && LOD >= 300
  color.rgb *= 0.92 + 0.16 * Noise(world.xz * 1.7);
#endif
#ifdef WEATHER
  ApplyWeather(color.rgb, shine, normal, world);
#endif

  vec3 lit = color.rgb * DiffuseLight(normal, vRelative);
#if LOD >= 200
  lit += _LightColor * shine * Highlight(normal, toEye, _Gloss) * LightReaching(vRelative, normal);
#endif
#if LOD >= 300 && (defined(REFLECTS_SKY) || defined(MASKED))
  lit += AmbientLight(reflect(-toEye, normal)) * reflection * (0.2 + pow(Grazing(normal, toEye), 3.0));
#endif
  fragColor = vec4(ApplyAir(lit, vRelative), color.a);
}
#endif
