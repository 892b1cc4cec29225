/*
 * Passes the main camera's forward direction to the water's renderer through a property block, and
 * does nothing while either is absent.
 */
#include "scene/camera/follow/water_specular.h"

#include "core/camera/xcamera.h"

namespace waystone {

void WaterSpecular::SetSpecularDot() {
  if (!meshRenderer || !XCamera::mainCameraTransform()) return;
  static const PropertyId _speculardor("_speculardor");
  static MaterialPropertyBlock mpb;
  mpb.SetVector(_speculardor, Vector4(XCamera::mainCameraTransform()->forward(), 0));
  meshRenderer->SetPropertyBlock(&mpb);
}

}  // namespace waystone
