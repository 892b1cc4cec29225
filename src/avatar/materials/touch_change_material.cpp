/*
 * Finds a camera on waking, then on each late update projects the object's position to the screen
 * and passes the point to the camera's TouchCamera. EnterChange and CancelChange rebuild the
 * renderers' material lists, and `isEnter` makes a repeated call do nothing.
 */
#include "avatar/materials/touch_change_material.h"

#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {

void TouchChangeMaterial::OnWake() {
  // A camera already set is kept. Otherwise one missing link in the search leaves it null, and
  // OnLateUpdate then returns at once.
  if (!m_camera) {
    const Handle<Transform> parent = transform().parent();
    const Handle<Transform> grandparent = parent ? parent->parent() : nullptr;
    const Handle<Transform> holder = grandparent ? grandparent->Find("Main_Camera_Target") : nullptr;
    m_camera = holder ? holder->GetComponent<Camera>() : nullptr;
  }
  camera_Script = m_camera ? m_camera->GetComponent<TouchCamera>() : nullptr;
}

void TouchChangeMaterial::EnterChange() {
  if (isEnter) return;
  isEnter = true;
  for (const Handle<MeshRenderer>& renderer : sceneObject().GetComponentsInChildren<MeshRenderer>()) {
    renderer->set_sharedMaterials({renderer->sharedMaterial(), m_MaterialNew});
  }
}

void TouchChangeMaterial::CancelChange() {
  if (!isEnter) return;
  isEnter = false;
  for (const Handle<MeshRenderer>& renderer : sceneObject().GetComponentsInChildren<MeshRenderer>()) {
    renderer->set_sharedMaterials({renderer->sharedMaterial()});
  }
}

void TouchChangeMaterial::OnLateUpdate() {
  if (!m_camera) return;
  m_ScreenPoint = m_camera->WorldToScreenPoint(transform().position());
  if (camera_Script) camera_Script->ShowTitle(sceneObject().name(), m_ScreenPoint, m_camera);
}

}  // namespace waystone
