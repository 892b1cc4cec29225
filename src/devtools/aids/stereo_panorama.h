#pragma once

#include "engine/objects/component.h"

namespace waystone {

/// Keeps a panorama's mapping sphere centred on the viewer, so that the picture never shows
/// parallax. Without an eye camera it does nothing. Main thread only.
class StereoPanorama final : public Component {
 public:
  /// Its own object, from its start on.
  Handle<SceneObject> mappingSphere;
  Handle<SceneObject> eyeCamera;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace waystone
