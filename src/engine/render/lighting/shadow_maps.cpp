#include "engine/render/lighting/shadow_maps.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/graphics.h"
#include "engine/render/shading/shader.h"

namespace waystone {
namespace {

/// How far behind the slice of the camera's view a caster may stand and still be drawn.
constexpr float c_CasterReach = 100;
/// The near and far planes of a perspective view, in its clip space.
constexpr float c_NearClip = -1, c_FarClip = 1;
/// The map narrows to its casters by whole parts of the slice's radius.
constexpr float c_Steps = 32;

const PropertyId c_ShadowMap("_ShadowMap"), c_ShadowMatrix("_ShadowMatrix"), c_ShadowParams("_ShadowParams"),
    c_ShadowBias("_ShadowBias");

std::vector<Ref<RenderTexture>>& Borrowed() {
  static std::vector<Ref<RenderTexture>> maps;
  return maps;
}

/// A sphere round the part of the view that receives shadows, measured from the view's origin.
struct Slice {
  Vector3 center;
  float radius = 0;
};

/// The corner of the view at a place of its clip space, at a distance in front of it.
Vector3 CornerAt(const View& view, const Matrix4x4& toView, float x, float y, float distance) {
  Vector3 inView = toView.ProjectPoint({x, y, view.isOrthographic ? c_NearClip : c_FarClip});
  inView = view.isOrthographic ? Vector3(inView.x, inView.y, -distance) : inView * (distance / -inView.z);
  return view.orientation.transposed().MultiplyVector(inView);
}

Slice SliceOf(const View& view) {
  const float nearest = std::max(view.nearPlane, 0.0f);
  const float farthest = std::max(std::min(view.farPlane, QualitySettings::shadowDistance), nearest);
  const Matrix4x4 toView = view.projection.inverse();
  std::array<Vector3, 8> corners;
  for (size_t index = 0; index < corners.size(); ++index) {
    const float x = (index & 1) != 0 ? 1 : -1, y = (index & 2) != 0 ? 1 : -1;
    corners[index] = CornerAt(view, toView, x, y, (index & 4) != 0 ? farthest : nearest);
  }
  Slice slice;
  for (const Vector3& corner : corners) slice.center += corner / static_cast<float>(corners.size());
  for (const Vector3& corner : corners) slice.radius = std::max(slice.radius, Distance(corner, slice.center));
  return slice;
}

/// Whether the light is the one that reaches some layer that the view sees.
bool LightsWhatIsSeen(const Light& light, const View& view) {
  const int seen = light.cullingMask & view.cullingMask;
  for (int layer = 0; layer < 32; ++layer) {
    if ((seen & Bit(layer)) != 0 && Light::Reaching(layer) == &light) return true;
  }
  return false;
}

/// The light's view of the slice, moved by whole texels so that its map does not crawl as the
/// camera moves.
View LightView(const Light& light, const View& cameraView, const Slice& slice, int size) {
  const Matrix4x4 orientation = ViewOrientation(light.transform().rotation());
  const float texel = 2 * slice.radius / static_cast<float>(size);
  const Vector3 center = cameraView.origin + slice.center;
  const Vector3 inLight = orientation.MultiplyVector(center);
  const Vector3 snapped{std::round(inLight.x / texel) * texel, std::round(inLight.y / texel) * texel,
                        inLight.z};
  const Vector3 snappedCenter = center + orientation.transposed().MultiplyVector(snapped - inLight);

  View view;
  view.origin = snappedCenter - light.transform().forward() * (slice.radius + c_CasterReach);
  view.orientation = orientation;
  view.nearPlane = 0;
  view.farPlane = 2 * slice.radius + c_CasterReach;
  view.projection = OrthographicProjection(slice.radius, 1, view.nearPlane, view.farPlane);
  view.cullingMask = light.cullingMask;
  view.isOrthographic = true;
  return view;
}

Shader& CasterShader() {
  static Ref<Shader> shader = Shader::FindBuiltIn("Hidden/ShadowCaster");
  if (!shader) throw Error("the built-in shader \"Hidden/ShadowCaster\" is missing");
  return *shader;
}

/// The casters that the light's view of the whole slice holds.
DrawList& CollectCasters(const View& lightView, Camera* camera) {
  static DrawList casters;
  casters.Reset(camera, lightView, DrawList::Purpose::ShadowCasters);
  Drawable::CollectAll(Drawable::Stage::Cameras, casters);
  casters.Sort();
  return casters;
}

/// Rounds up to a whole number of steps, so that a caster that moves a little leaves the map as it is.
float Stepped(float value, float step) { return std::max(std::ceil(value / step), 1.0f) * step; }

/// The light's view narrowed to the casters, which spends the whole map on them. Receivers keep
/// the depth of the slice, behind them.
View NarrowedTo(const Bounds& casters, View view, float sliceRadius, int size) {
  Vector3 low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 place{(corner & 1) != 0 ? casters.max().x : casters.min().x,
                        (corner & 2) != 0 ? casters.max().y : casters.min().y,
                        (corner & 4) != 0 ? casters.max().z : casters.min().z};
    const Vector3 inLight = view.orientation.MultiplyVector(place - view.origin);
    low = Min(low, inLight);
    high = Max(high, inLight);
  }
  const Vector2 first = Max(low.xy(), Vector2(-sliceRadius, -sliceRadius)),
                last = Min(high.xy(), Vector2(sliceRadius, sliceRadius));
  const Vector2 extent = (last - first) / 2;
  const float half = Stepped(std::max(extent.x, extent.y), sliceRadius / c_Steps);
  const float texel = 2 * half / static_cast<float>(size);
  const Vector2 center = (first + last) / 2;
  const Vector2 snapped{std::round(center.x / texel) * texel, std::round(center.y / texel) * texel};
  // Depth runs along -z in the light's view.
  const float nearest = Clamp(-high.z, view.nearPlane, view.farPlane);

  view.origin += view.orientation.transposed().MultiplyVector(Vector3(snapped, 0));
  view.nearPlane = std::max(nearest - texel, 0.0f);
  view.projection = OrthographicProjection(half, 1, view.nearPlane, view.farPlane);
  return view;
}

void Paint(RenderTexture& map, const View& lightView, const DrawList& casters) {
  map.Clear(Color::clear);
  Painter painter(map, lightView);
  painter.ReplaceShaders(&CasterShader(), {});
  painter.PaintList(casters, 0, casters.size());
}

/// From a position measured from the camera to the map: x, y and depth each from 0 to 1.
Matrix4x4 ToMap(const View& lightView, const View& cameraView) {
  const Matrix4x4 toUnit = Matrix4x4::TRS({0.5f, 0.5f, 0.5f}, Quaternion::identity, {0.5f, 0.5f, 0.5f});
  const Vector3 fromLight = cameraView.origin - lightView.origin;
  return toUnit * lightView.projection * lightView.orientation *
         Matrix4x4::TRS(fromLight, Quaternion::identity, Vector3::one);
}

void CastNothing(Light& light) {
  light.shadowUniforms().Remove(c_ShadowMap);
  light.shadowUniforms().SetVector(c_ShadowParams, Vector4::zero);
}

void Cast(Light& light, LightShadows mode, const View& cameraView, const Slice& slice, Camera* camera) {
  const int size = ShadowMaps::SizeOf(light);
  const View sliceView = LightView(light, cameraView, slice, size);
  const DrawList& casters = CollectCasters(sliceView, camera);
  if (!casters.casterBounds()) return CastNothing(light);
  const View lightView = NarrowedTo(*casters.casterBounds(), sliceView, slice.radius, size);
  Ref<RenderTexture> map = RenderTexture::GetTemporary(size, size, 0, RenderTextureFormat::Depth);
  Borrowed().push_back(map);
  Paint(*map, lightView, casters);

  // One texel of the map, in metres.
  const float texel = 2 / (lightView.projection.columns[1].y * static_cast<float>(size));
  MaterialPropertyBlock& uniforms = light.shadowUniforms();
  uniforms.SetTexture(c_ShadowMap, map);
  uniforms.SetMatrix(c_ShadowMatrix, ToMap(lightView, cameraView));
  uniforms.SetVector(c_ShadowParams, {Clamp01(light.shadowStrength), mode == LightShadows::Soft ? 2.0f : 1.0f,
                                      1 / static_cast<float>(size), 0});
  const float depthRange = lightView.farPlane - lightView.nearPlane;
  uniforms.SetVector(c_ShadowBias, {std::max(light.shadowBias, 0.0f) * texel / depthRange,
                                    std::max(light.shadowNormalBias, 0.0f) * texel, 0, 0});
}

}  // namespace

LightShadows ShadowMaps::ModeOf(const Light& light) {
  if (QualitySettings::shadows == ShadowQuality::Disable || !(light.shadowStrength > 0))
    return LightShadows::None;
  if (light.shadows == LightShadows::Soft && QualitySettings::shadows == ShadowQuality::HardOnly)
    return LightShadows::Hard;
  return light.shadows;
}

int ShadowMaps::SizeOf(const Light& light) {
  const auto resolution = light.shadowResolution == LightShadowResolution::FromQualitySettings
                              ? static_cast<int>(QualitySettings::shadowResolution)
                              : static_cast<int>(light.shadowResolution);
  return c_Sizes[static_cast<size_t>(Clamp(resolution, 0, Count(c_Sizes) - 1))];
}

void ShadowMaps::Render(const View& view, Camera* camera, bool hasReplacement) {
  std::optional<Slice> slice;
  for (const Handle<Light>& handle : Light::enabled()) {
    Light& light = *handle;
    const LightShadows mode = ModeOf(light);
    if (mode == LightShadows::None || hasReplacement || !LightsWhatIsSeen(light, view)) {
      CastNothing(light);
      continue;
    }
    if (!slice) slice = SliceOf(view);
    if (!(slice->radius > 0)) {
      CastNothing(light);
      continue;
    }
    Cast(light, mode, view, *slice, camera);
  }
}

void ShadowMaps::Release() {
  for (const Ref<RenderTexture>& map : Borrowed()) RenderTexture::ReleaseTemporary(map);
  Borrowed().clear();
}

}  // namespace waystone
