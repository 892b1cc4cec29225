/*
 * Registers the camera lookups and the multisampling switch; the lookups are properties over
 * static functions, while the switch is bound as a plain static field.
 */
#include "core/camera/xcamera.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(CameraAccess) {
  registry.Class<XCamera>("XCamera")
      .Static("Initialize", &XCamera::Initialize)
      .StaticProperty("mainCamera", &XCamera::mainCamera)
      .StaticProperty("mainCameraTransform", &XCamera::mainCameraTransform)
      .StaticProperty("guiCamera", &XCamera::guiCamera)
      .StaticField("allowMSAA", &XCamera::allowMSAA);
}

}  // namespace waystone
