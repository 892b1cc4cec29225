/*
 * Takes its own object as the sphere and copies the eye camera's position to it at each update,
 * leaving its rotation alone.
 */
#include "devtools/aids/stereo_panorama.h"

#include "engine/objects/scene_object.h"

namespace waystone {

void StereoPanorama::OnStart() { mappingSphere = &sceneObject(); }

void StereoPanorama::OnUpdate() {
  if (!eyeCamera || !mappingSphere) return;
  mappingSphere->transform().set_position(eyeCamera->transform().position());
}

}  // namespace waystone
