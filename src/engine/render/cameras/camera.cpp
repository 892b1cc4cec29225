/*
 * Keeps the list of enabled cameras and does the geometry of a single one: its projection, its
 * pose as a matrix, and the conversions between world, viewport and screen points. The conversions
 * go through view(), which gathers the camera's position, a rotation without translation, and the
 * projection. World points are therefore taken relative to the camera before they are rotated, and
 * the origin is added back on the way out. Aspect, projection and world-to-camera matrix each use
 * a set value first and are otherwise derived afresh on every call, so no cached result can go
 * stale.
 */
#include "engine/render/cameras/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

/// In the order of enabling.
std::vector<Handle<Camera>> s_Enabled;

constexpr Matrix4x4 c_ShowsNothing{std::array<Vector4, 4>{}};

bool IsUsable(float measure) { return std::isfinite(measure) && measure != 0; }

/// The point at a distance in front of the camera, as an offset from it.
Vector3 Unproject(const View& view, Vector2 viewport, float distance) {
  const Matrix4x4 fromClip = view.projection.inverse();
  const Vector2 clip = viewport * 2 - Vector2::one;
  // Two points on the line through the viewport point, at clip depths -1 and 0. The step below
  // runs along that line to z = -distance, often past the second point, hence the unclamped lerp.
  // With a near plane of 1 and a far plane of 3 they lie at z = -1 and -1.5; for distance 2 the
  // factor is (-2 + 1) / (-1.5 + 1) = 2, which lands on z = -2.
  const Vector3 nearer = fromClip.ProjectPoint(Vector3(clip, -1)),
                farther = fromClip.ProjectPoint(Vector3(clip, 0));
  // Without a span in depth the division below would be by zero.
  if (nearer.z == farther.z) return Vector3::zero;
  const Vector3 inView = LerpUnclamped(nearer, farther, (-distance - nearer.z) / (farther.z - nearer.z));
  return view.orientation.inverse().MultiplyVector(inView);
}

}  // namespace

Matrix4x4 PerspectiveProjection(float fieldOfView, float aspect, float nearPlane, float farPlane) {
  const float slope = std::tan(fieldOfView * c_DegreesToRadians / 2), range = nearPlane - farPlane;
  // Testing the product catches a zero, infinite or NaN value in either factor before anything is
  // divided by it.
  if (!IsUsable(slope * aspect) || !IsUsable(range)) return c_ShowsNothing;
  // Each inner brace is a column. The -1 puts the distance in front of the camera into w, so the
  // later divide shrinks far things. A field of view of 90 with aspect 2 gives scales of 0.5 and
  // 1.
  return {{{{1 / (slope * aspect), 0, 0, 0},
            {0, 1 / slope, 0, 0},
            {0, 0, (farPlane + nearPlane) / range, -1},
            {0, 0, 2 * farPlane * nearPlane / range, 0}}}};
}

Matrix4x4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane) {
  const float range = nearPlane - farPlane;
  if (!IsUsable(halfHeight * aspect) || !IsUsable(range)) return c_ShowsNothing;
  return Matrix4x4::TRS({0, 0, (farPlane + nearPlane) / range}, Quaternion::identity,
                        {1 / (halfHeight * aspect), 1 / halfHeight, 2 / range});
}

Matrix4x4 ViewOrientation(const Quaternion& rotation) {
  // For a rotation the transpose is the inverse, and cheaper. The -1 scale turns the object's
  // forward z into the -z that view space looks along.
  return Matrix4x4::TRS(Vector3::zero, rotation, {1, 1, -1}).transposed();
}

void Camera::OnEnable() {
  // A camera that is disabled and enabled again goes to the end, which can change main() and the
  // order among equal depths.
  s_Enabled.emplace_back(this);
  Graphics::JoinFrame();
}

void Camera::OnDisable() { std::erase(s_Enabled, this); }

Handle<Camera> Camera::main() {
  for (const Handle<Camera>& camera : s_Enabled) {
    if (camera->sceneObject().tag == "MainCamera") return camera;
  }
  return nullptr;
}

// An insertion sort: it is stable, allocates nothing, and copes with a depth that is not a number.
void Camera::ListInOrder(std::vector<Handle<Camera>>& cameras) {
  cameras.clear();
  for (const Handle<Camera>& camera : s_Enabled) {
    const auto isLater = [&](const Handle<Camera>& other) { return other->depth > camera->depth; };
    // Going in before the first camera with a greater depth keeps ties in order: A, B and C with
    // depths 1, 0 and 1 come out as B, A, C.
    cameras.insert(std::ranges::find_if(cameras, isLater), camera);
  }
}

std::vector<Handle<Camera>> Camera::allCameras() {
  std::vector<Handle<Camera>> cameras;
  ListInOrder(cameras);
  return cameras;
}

Event<Camera&>& Camera::onAnyPreRender() {
  static Event<Camera&> event;
  return event;
}

void Camera::CopyFrom(const Camera& other) {
  // Assigns the settings base alone, so this camera keeps its callbacks, replacement shader and
  // enabled state. The optionals below are copied as they are: an aspect the other never set also
  // becomes unset here.
  CameraSettings::operator=(other);
  m_Aspect = other.m_Aspect;
  m_Projection = other.m_Projection;
  m_WorldToCamera = other.m_WorldToCamera;
  transform().set_position(other.transform().position());
  transform().set_rotation(other.transform().rotation());
  sceneObject().set_layer(other.sceneObject().layer());
}

void Camera::SetReplacementShader(Handle<Shader> shader, std::string tag) {
  m_ReplacementShader = shader;
  m_ReplacementTag = std::move(tag);
}

// Measured on the target, not on the smaller surface that dynamic resolution may draw into, so
// screen points do not shift with the buffer scale.
int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
  return m_Aspect.value_or(static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()));
}

Matrix4x4 Camera::projectionMatrix() const {
  if (m_Projection) return *m_Projection;
  return orthographic ? OrthographicProjection(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                      : PerspectiveProjection(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (m_WorldToCamera) return *m_WorldToCamera;
  Matrix4x4 matrix = ViewOrientation(transform().rotation());
  // An unrotated camera at (0, 0, -10) gets (0, 0, -10) here: the world's origin lies 10 in front
  // of it.
  matrix.columns[3] = Vector4(matrix.MultiplyVector(-transform().position()), 1);
  return matrix;
}

View Camera::view() const {
  Matrix4x4 orientation = worldToCameraMatrix();
  // A set matrix need not agree with the transform, so the position is recovered from its inverse.
  // This must happen before the translation column is wiped below.
  const Vector3 origin = m_WorldToCamera ? orientation.inverse().columns[3].xyz() : transform().position();
  orientation.columns[3] = {0, 0, 0, 1};
  return {origin, orientation, projectionMatrix(), cullingMask, orthographic, nearClipPlane, farClipPlane};
}

Frustum Camera::frustum() const {
  const View seen = view();
  return {seen.projection * seen.orientation, seen.origin};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const View seen = view();
  const Vector3 inView = seen.orientation.MultiplyVector(point - seen.origin);
  // Maps -1 to 1 onto 0 to 1, so 0.5 becomes 0.75. A point behind the camera gets a negative z.
  return Vector3((seen.projection.ProjectPoint(inView).xy() + Vector2::one) / 2, -inView.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const View seen = view();
  return seen.origin + Unproject(seen, point.xy(), point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  return {point.x / static_cast<float>(pixelWidth()), point.y / static_cast<float>(pixelHeight()), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  return {point.x * static_cast<float>(pixelWidth()), point.y * static_cast<float>(pixelHeight()), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
  const View seen = view();
  const Vector3 start = Unproject(seen, point, nearClipPlane);
  // The second point is one unit deeper, so the direction follows the slant of a perspective view
  // and stays parallel to the view axis in an orthographic one.
  return {seen.origin + start, Unproject(seen, point, nearClipPlane + 1) - start};
}

}  // namespace waystone
