// What the engine gives every shader. Positions called "relative" have the world's axes but are
// measured from the camera, which keeps them exact far from the world's origin.

uniform mat4 _Model;           // object to relative
uniform mat4 _View;            // relative to view space, which looks along -z
uniform mat4 _Projection;
uniform mat4 _ViewProjection;  // relative to clip space
uniform vec3 _CameraPosition;
uniform vec3 _CameraPlanes;    // near, far, and 1 when orthographic
uniform vec2 _TargetSize;      // in pixels
uniform float _Time;           // game time in seconds
uniform float _RealTime;       // seconds since the start, whatever the time scale

uniform vec3 _LightDirection;  // towards the light
uniform vec3 _LightColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientEquator;
uniform vec3 _AmbientGround;
uniform vec4 _FogColor;
uniform vec3 _FogRange;        // start, end, and 1 / (end - start), or 0 when fog is off

uniform mat4 _ProjectorToClip;
uniform vec4 _ProjectorDepth;
uniform vec3 _ProjectorDirection;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec2 aUV2;
layout(location = 4) in vec3 aNormal;

// So that two passes over one mesh agree on its depth.
invariant gl_Position;

// Shaders take the vertex from these two, so that skinning has one place to go.
#ifdef SKINNED
layout(location = 5) in uvec4 aBoneIndices;
layout(location = 6) in vec4 aBoneWeights;

uniform highp sampler2D _BonePalette;  // a row for each bone: the top three rows of its matrix
uniform float _BoneCount;

mat4 PaletteEntry(uint bone) {
  int row = min(int(bone), int(_BoneCount) - 1);
  return transpose(mat4(texelFetch(_BonePalette, ivec2(0, row), 0), texelFetch(_BonePalette, ivec2(1, row), 0),
                        texelFetch(_BonePalette, ivec2(2, row), 0), vec4(0.0, 0.0, 0.0, 1.0)));
}

// Weights that add up to nothing leave the vertex as it was bound.
mat4 SkinMatrix() {
  float total = dot(aBoneWeights, vec4(1.0));
  if (total <= 0.0 || _BoneCount < 1.0) return mat4(1.0);
  mat4 sum = PaletteEntry(aBoneIndices.x) * aBoneWeights.x + PaletteEntry(aBoneIndices.y) * aBoneWeights.y +
             PaletteEntry(aBoneIndices.z) * aBoneWeights.z + PaletteEntry(aBoneIndices.w) * aBoneWeights.w;
  return sum * (1.0 / total);
}

vec3 ObjectPosition() { return (SkinMatrix() * vec4(aPosition, 1.0)).xyz; }
vec3 ObjectNormal() { return mat3(SkinMatrix()) * aNormal; }
#else
vec3 ObjectPosition() { return aPosition; }
vec3 ObjectNormal() { return aNormal; }
#endif

vec3 RelativePosition() { return (_Model * vec4(ObjectPosition(), 1.0)).xyz; }
vec4 RelativeToClip(vec3 relative) { return _ViewProjection * vec4(relative, 1.0); }
vec4 ClipPosition() { return RelativeToClip(RelativePosition()); }

// By the cofactors, which hold under uneven and mirroring scale.
vec3 WorldNormal() {
  vec3 x = _Model[0].xyz, y = _Model[1].xyz, z = _Model[2].xyz;
  vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * ObjectNormal();
  return normalize(dot(cross(x, y), z) < 0.0 ? -normal : normal);
}
#else
layout(location = 0) out vec4 fragColor;

vec2 ScreenUV() { return gl_FragCoord.xy / _TargetSize; }
#endif

vec3 RelativeToWorld(vec3 relative) { return relative + _CameraPosition; }
vec3 WorldToRelative(vec3 world) { return world - _CameraPosition; }

// `st` is a texture's "<name>_ST": scale and offset.
vec2 Tile(vec2 uv, vec4 st) { return uv * st.xy + st.zw; }

vec3 AmbientLight(vec3 normal) {
  return mix(_AmbientEquator, normal.y > 0.0 ? _AmbientSky : _AmbientGround, abs(normal.y));
}
vec3 DiffuseLight(vec3 normal) {
  return AmbientLight(normal) + _LightColor * max(dot(normal, _LightDirection), 0.0);
}

#ifdef FRAGMENT
// The shadow map of the light, drawn for this camera: x, y and depth from 0 to 1.
uniform highp sampler2DShadow _ShadowMap;
uniform mat4 _ShadowMatrix;  // relative to the map
uniform vec4 _ShadowParams;  // strength (0 when nothing casts), 1 hard or 2 soft, texel size
uniform vec2 _ShadowBias;    // in the map's depth, and along the normal in metres

float ShadowTap(vec2 uv, float depth) { return texture(_ShadowMap, vec3(uv, depth)); }

// 1 where the light reaches, down to 1 - strength in full shadow. Outside the map all is lit.
float LightReaching(vec3 relative, vec3 normal) {
  if (_ShadowParams.x <= 0.0) return 1.0;
  vec3 place = (_ShadowMatrix * vec4(relative + normal * _ShadowBias.y, 1.0)).xyz;
  if (clamp(place, 0.0, 1.0) != place) return 1.0;
  float depth = place.z - _ShadowBias.x, texel = _ShadowParams.z, lit = 0.0;
  if (_ShadowParams.y < 1.5) {
    // The nearest texel alone, for a hard edge.
    lit = ShadowTap((floor(place.xy / texel) + 0.5) * texel, depth);
  } else {
    // Nine filtered taps, each of which blends four texels: a soft edge some three texels wide.
    for (int y = -1; y <= 1; ++y)
      for (int x = -1; x <= 1; ++x) lit += ShadowTap(place.xy + vec2(x, y) * texel, depth);
    lit /= 9.0;
  }
  return mix(1.0, lit, _ShadowParams.x);
}

vec3 DiffuseLight(vec3 normal, vec3 relative) {
  float direct = max(dot(normal, _LightDirection), 0.0);
  if (direct > 0.0) direct *= LightReaching(relative, normal);
  return AmbientLight(normal) + _LightColor * direct;
}
#endif

// From 0, clear, to 1.
float FogAmount(vec3 relative) { return clamp((length(relative) - _FogRange.x) * _FogRange.z, 0.0, 1.0); }
vec3 ApplyFog(vec3 color, vec3 relative) { return mix(color, _FogColor.rgb, FogAmount(relative)); }

// The distance in front of the camera, from a sample of "_CameraDepthTexture".
float EyeDepth(float depth) {
  float near = _CameraPlanes.x, far = _CameraPlanes.y;
  return _CameraPlanes.z > 0.0 ? mix(near, far, depth) : near * far / mix(far, near, depth);
}

// In a projector's material: x and y across its picture and z from its near plane to its far one,
// each from 0 to 1 inside what it lights.
vec3 ProjectorCoordinates(vec3 relative) {
  vec4 clip = _ProjectorToClip * vec4(relative, 1.0);
  return vec3(clip.xy / clip.w * 0.5 + 0.5, dot(_ProjectorDepth, vec4(relative, 1.0)));
}
bool IsInsideProjector(vec3 coordinates) { return clamp(coordinates, 0.0, 1.0) == coordinates; }
