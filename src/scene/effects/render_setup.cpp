/*
 * Pushes stored settings to what draws: one sorting order to the mesh renderers below an object,
 * on waking and when the value changes, and one aspect ratio to a camera.
 */
#include "scene/effects/render_setup.h"

#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {

void RenderOderComponent::set_Order(int value) {
  if (std::exchange(order, value) != value) Apply();
}

void RenderOderComponent::Apply() const {
  for (const Handle<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(true))
    renderer->sortingOrder = order;
}

void CameraAspect::OnStart() {
  if (!targetCamera) targetCamera = GetComponent<Camera>();
  SetAspect(width, height);
}

void CameraAspect::SetAspect(float w, float h) {
  width = w;
  height = h;
  // A width or height of zero or less is still stored, but the camera keeps the aspect it had.
  if (targetCamera && w > 0 && h > 0) targetCamera->set_aspect(w / h);
}

}  // namespace waystone
