/*
 * Caches the camera lookups, repeating one when its handle no longer serves, and hooks a
 * pre-render callback that clears multisampling on a camera while the shared switch is off.
 */
#include "core/camera/xcamera.h"

#include "engine/device/device.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

bool IsActive(Handle<Component> component) {
  return component && component->sceneObject().activeInHierarchy();
}

void LimitMultisampling(Camera& camera) { camera.allowMSAA = camera.allowMSAA && XCamera::allowMSAA; }

}  // namespace

void XCamera::Initialize() {
  // Removing first keeps a single subscription if this runs more than once.
  Camera::onAnyPreRender().Remove(&LimitMultisampling);
  Camera::onAnyPreRender().Add(&LimitMultisampling);
  if (Device::graphicsDeviceName.empty()) Screen::Open();
  if (ToLower(Device::graphicsDeviceName).starts_with("mali")) allowMSAA = false;
}

Handle<Camera> XCamera::mainCamera() {
  if (!IsActive(s_MainCamera)) s_MainCamera = Camera::main();
  return s_MainCamera;
}

Handle<Transform> XCamera::mainCameraTransform() {
  // The call to mainCamera() must come first: it refreshes s_MainCamera, whose transform is then
  // taken.
  if (!IsActive(s_MainCameraTransform))
    s_MainCameraTransform = mainCamera() ? &s_MainCamera->transform() : nullptr;
  return s_MainCameraTransform;
}

Handle<Camera> XCamera::guiCamera() {
  if (s_GUICamera) return s_GUICamera;
  for (const Handle<Camera>& camera : Camera::allCameras()) {
    if (camera->sceneObject().tag == "GUICamera") return s_GUICamera = camera;
  }
  return nullptr;
}

}  // namespace waystone
