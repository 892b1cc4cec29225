/*
 * Draws what a water surface mirrors, once for each camera about to draw it. The pre-render event
 * leads to Reflect, which turns away viewers that cannot see the surface from above, aims a hidden
 * camera through the mirrored view, renders it into the texture and hands that to the renderer.
 * One flag shared by all waters keeps a reflection from starting another.
 */
#include "engine/render/effects/reflective_water.h"

namespace waystone {
namespace {

constexpr int c_LargestTexture = 2048;

/// Waters do not reflect each other's reflections.
bool s_Reflecting = false;

// Subtracts twice the distance to the plane along its normal. With normal (0, 1, 0) and distance
// -2, a surface at height 2, a point at height 5 goes to 5 - 10 + 4 = -1.
Matrix4x4 Reflection(const Plane& plane) {
  Matrix4x4 matrix;
  for (int axis = 0; axis < 3; ++axis)
    matrix.columns[axis] -= Vector4(plane.normal * (2 * plane.normal[axis]));
  matrix.columns[3] = Vector4(plane.normal * (-2 * plane.distance), 1);
  return matrix;
}

/// Tilts the near plane onto `plane`, which is in view space, so that nothing behind it is drawn.
Matrix4x4 WithNearPlane(const Matrix4x4& projection, Vector4 plane) {
  // The corner of the far plane on the plane's side. The scale in the new depth row gives it depth
  // 1, while points on `plane` get -w, which is the near limit.
  const Vector4 farCorner = projection.inverse() * Vector4(Sign(plane.x), Sign(plane.y), 1, 1);
  Matrix4x4 rows = projection.transposed();
  rows.columns[2] = plane * (2 / Dot(plane, farCorner)) - rows.columns[3];
  return rows.transposed();
}

}  // namespace

void ReflectiveWater::OnEnable() { Camera::onAnyPreRender().Add({this, &ReflectiveWater::Reflect}); }

void ReflectiveWater::OnDisable() {
  Camera::onAnyPreRender().RemoveAllOf(*this);
  ShowReflection(m_Texture = nullptr);
  if (m_Mirror) Destroy(std::exchange(m_Mirror, nullptr)->sceneObject());
}

void ReflectiveWater::Reflect(Camera& viewer) {
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  if (s_Reflecting || !renderer || !renderer->enabled() || !(viewer.cullingMask & Bit(sceneObject().layer())))
    return;
  const Plane surface(transform().up(), transform().position());
  if (surface.DistanceTo(viewer.transform().position()) <= 0 ||
      !viewer.frustum().Intersects(renderer->bounds()))
    return;

  const int side = Clamp(textureSize, 1, c_LargestTexture);
  if (!m_Texture || m_Texture->width() != side) m_Texture = MakeAsset<RenderTexture>(side, side, 16);
  AimMirror(viewer, surface);
  s_Reflecting = true;
  // The water must not draw into the texture that it samples.
  renderer->set_enabled(false);
  Guarded([this] { m_Mirror->Render(); });
  if (renderer) renderer->set_enabled(true);
  s_Reflecting = false;
  ShowReflection(m_Texture);
}

void ReflectiveWater::AimMirror(const Camera& viewer, const Plane& surface) {
  if (!m_Mirror) {
    m_Mirror = SceneObject::Create("Mirror", transform()).AddComponent<Camera>();
    m_Mirror->sceneObject().hidden = true;
    m_Mirror->set_enabled(false);
  }
  // Copied anew for each viewer, so the changes below must come after it.
  m_Mirror->CopyFrom(viewer);
  m_Mirror->targetTexture = m_Texture;
  m_Mirror->cullingMask = reflectLayers;
  m_Mirror->allowMSAA = m_Mirror->allowDynamicResolution = false;
  m_Mirror->depthTextureMode = DepthTextureMode::None;
  if (viewer.clearFlags != CameraClearFlags::Skybox) m_Mirror->clearFlags = CameraClearFlags::SolidColor;

  const Matrix4x4 reflection = Reflection(surface);
  // Reflects the world first and then looks as the viewer does, so that screen positions match
  // between the two pictures.
  const Matrix4x4 view = viewer.worldToCameraMatrix() * reflection;
  const Vector3 normal = view.MultiplyVector(surface.normal);
  const Vector3 onPlane = view.MultiplyPoint(transform().position() - surface.normal * clipPlaneOffset);
  m_Mirror->transform().set_position(reflection.MultiplyPoint(viewer.transform().position()));
  m_Mirror->set_worldToCameraMatrix(view);
  m_Mirror->set_projectionMatrix(
      WithNearPlane(viewer.projectionMatrix(), Vector4(normal, -Dot(normal, onPlane))));
}

void ReflectiveWater::ShowReflection(Handle<RenderTexture> texture) {
  static const PropertyId c_Texture("_ReflectionTex"), c_Reflects("_Reflects");
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  renderer->GetPropertyBlock(m_Block);
  m_Block.SetTexture(c_Texture, texture);
  m_Block.SetInt(c_Reflects, !!texture);
  renderer->SetPropertyBlock(&m_Block);
}

}  // namespace waystone
