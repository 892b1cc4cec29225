/*
 * Casts a ray from the camera through the pointer and reports the name of the object that it hits.
 * The derived components differ in when they call OnClick, which does the cast and raises the
 * event.
 */
#include "scene/camera/touch/click_ray.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/objects/layers.h"
#include "engine/physics/physics.h"

namespace waystone {

Handle<SceneObject> ObjectUnderPointer(const Camera& camera) {
  const std::optional<RaycastHit> hit =
      Physics::Raycast(camera.ScreenPointToRay(Input::mousePosition().xy()));
  return hit ? &hit->collider->sceneObject() : nullptr;
}

void ClickRay::SetRayCastLayer(std::span<const std::string> names) { rayCastLayer = Layers::GetMask(names); }

void ClickRay::OnClick() const {
  // A missing camera and a ray that hits nothing end the same way: no event is raised.
  const Handle<SceneObject> object = camera ? ObjectUnderPointer(*camera) : nullptr;
  if (object) onHitNameLua.Invoke(std::string(object->name()));
}

void CreateRoleClickRay::OnUpdate() {
  if (!Device::isMobile()) {
    if (Input::GetMouseButtonUp(0)) OnClick();
    return;
  }
  for (int touch = 0; touch < Input::touchCount(); ++touch) {
    const TouchPhase phase = Input::GetTouch(0).phase;
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) OnClick();
  }
}

void ClickRayCaster::OnUpdate() {
  if (!camera) return;
  if (Input::GetMouseButtonDown(0)) {
    Log::Info("GetMouseButtonDown");
    mouseDown = true;
  }
  if (Input::GetMouseButtonUp(0)) {
    Log::Info("GetMouseButtonUp");
    // Cleared before OnClick, so a listener already sees the button as up.
    mouseDown = false;
    OnClick();
  }
}

}  // namespace waystone
