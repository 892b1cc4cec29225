/*
 * Two components that copy a position from something else each frame. CircleCamera's start fills
 * the static camera that GetCaemra hands out, so until then callers get the main camera.
 */
#include "scene/camera/screens/followers.h"

#include "core/camera/xcamera.h"
#include "scene/entities.h"

namespace waystone {

Handle<Camera> CircleCamera::GetCaemra() { return m_camera ? m_camera : XCamera::mainCamera(); }

void CircleCamera::OnStart() {
  if (m_Target) offset = c_Overhead;
  m_camera = sceneObject().GetOrAddComponent<Camera>();
}

void CircleCamera::OnUpdate() {
  const std::shared_ptr<SceneEntity> player = Entities::Instance().localCircleEntity();
  if (!player) return;
  const Vector3 position = player->transform()->position() + offset;
  transform().set_position(position);
  if (!m_Target) return;
  // The backdrop follows in x and z but keeps its own height, so the gap to the camera changes
  // with the player's y.
  targetCamPos2 = {position.x, m_Target->position().y, position.z};
  m_Target->set_position(targetCamPos2);
}

void CameraCutSequences::OnUpdate() {
  const Handle<Camera> camera = Camera::main();
  camGobject = camera ? &camera->sceneObject() : nullptr;
  if (!camera) return;
  transform().set_position(camera->transform().position());
  transform().set_rotation(camera->transform().rotation());
}

}  // namespace waystone
