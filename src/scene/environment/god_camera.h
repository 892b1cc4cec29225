#pragma once

#include "engine/render/cameras/camera.h"

namespace waystone {

/// Feeds the god-ray fog of the scene shaders: a texture thrown over the world through the view of
/// a camera that never renders, and a clearing round a target.
class GodCamera : public Component {
 public:
  bool godEnabled = true;
  Ref<Texture> godTex;
  float godFogIntensity = 1;
  Color godFogColor{1, 0.92156863f, 0.015686275f};
  /// The scene's fog colour instead.
  bool sysFogColor = true;
  Handle<Transform> godFogTarget;
  float godFogTargetRadius = 3;
  Vector4 godFogTargetIntensity{2, 1, 0, 0};
  /// The object's own when not set.
  Handle<Camera> cam;
  /// Its background takes the fog's colour.
  Handle<Camera> tarCam;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace waystone
