/*
 * Draws the view of a hidden camera into a texture shown on the target renderer. Each late update
 * first brings the camera and texture up to date, then draws only if the window is in view and
 * either the main camera is near or a redraw is pending. Changes to the eye or the texture size
 * set that pending flag, and only a finished draw clears it.
 */
#include "scene/scenery/world_projection.h"

namespace waystone {
namespace {

constexpr float c_Tolerance = 0.01f;
constexpr int c_DepthBits = 16;
constexpr int c_LargestTexture = 4096;

}  // namespace

void WorldProjection::OnLateUpdate() {
  const Handle<Camera> main = Camera::main();
  if (!targetRenderer || !targetRenderer->enabled() || !main) return;
  UpdateCamera(main->transform());
  m_Camera->targetTexture = m_RenderTexture;
  if (!HashRendererCheck(main->transform(), *main)) return;
  m_Camera->Render();
  m_FirstRenderer = false;
}

void WorldProjection::UpdateCamera(const Transform& cameraTransform) {
  if (!m_Camera)
    m_Camera = SceneObject::Create("__WorldProjectionCamera", transform()).AddComponent<Camera>();
  // The camera stays disabled because OnLateUpdate draws it by hand, and only when needed.
  m_Camera->set_enabled(false);
  m_Camera->cullingMask = cullingMask;

  Transform& eye = m_Camera->transform();
  const Vector3 tarrot = cameraTransform.eulerAngles();
  // The comparison must come before the eye is moved below. The |= keeps an earlier request that
  // has not been drawn yet.
  m_FirstRenderer |=
      Distance(eye.position(), eyepos) > c_Tolerance || Distance(eye.eulerAngles(), tarrot) > c_Tolerance;
  eye.set_position(eyepos);
  eye.set_eulerAngles({eye.eulerAngles().x, tarrot.y, tarrot.z});
  if (!m_RenderTexture || m_OldTextureSize != textureSize) CreateTexture();
}

void WorldProjection::CreateTexture() {
  DropTexture();
  // The size is remembered unclamped, so that UpdateCamera's comparison matches next time. With
  // 5000 the side is 4096; remembering 4096 would rebuild the texture every frame.
  const int side = Clamp(m_OldTextureSize = textureSize, 1, c_LargestTexture);
  m_RenderTexture = MakeAsset<RenderTexture>(side, side, c_DepthBits, RenderTextureFormat::RGB565);
  m_RenderTexture->set_name(Format("__WorldProjection{0}", instanceId()));
  m_FirstRenderer = true;
  const Ref<Material> material = targetRenderer->material();
  for (const char* property : {"_MainTex", "_TintColor"}) {
    // The first property that the material has takes the texture, and the other is left alone.
    if (material && material->HasProperty(property)) return material->SetTexture(property, m_RenderTexture);
  }
}

void WorldProjection::DropTexture() {
  if (m_RenderTexture) m_RenderTexture->DestroyImmediate();
}

bool WorldProjection::HashRendererCheck(const Transform& cameraTransform, const Camera& camera) const {
  return m_Camera && (m_FirstRenderer || !CheckDistance(cameraTransform)) &&
         IsInView(transform().position(), cameraTransform, camera);
}

bool WorldProjection::CheckDistance(const Transform& cameraTransform) const {
  return Distance(cameraTransform.position(), transform().position()) > renderDistance;
}

bool WorldProjection::IsInView(Vector3 worldPosition, const Transform& cameraTransform,
                               const Camera& camera) {
  const Vector3 point = camera.WorldToViewportPoint(worldPosition);
  // A point behind the camera can also project into the 0 to 1 range, so the viewport test alone
  // is not enough.
  const bool isAhead = Dot(worldPosition - cameraTransform.position(), cameraTransform.forward()) > 0;
  return isAhead && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

}  // namespace waystone
