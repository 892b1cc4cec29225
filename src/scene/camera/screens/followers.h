#pragma once

#include "engine/render/cameras/camera.h"

namespace waystone {

/// Keeps a camera above the local player of the circle scene, and a backdrop under that camera.
class CircleCamera final : public Component {
 public:
  /// The circle camera while there is one, else the main camera.
  static Handle<Camera> GetCaemra();

  /// The backdrop. With one, the start puts `offset` back to its default.
  Handle<Transform> m_Target;
  Vector3 offset = c_Overhead;
  /// Where the backdrop was put last.
  Vector3 targetCamPos2;

 private:
  static constexpr Vector3 c_Overhead{0, 50, 0};

  void OnStart() override;
  void OnUpdate() override;

  static inline Handle<Camera> m_camera;
};

/// Keeps its object where the main camera is, turned the same way.
class CameraCutSequences final : public Component {
 public:
  /// The main camera's object, as of the last frame.
  Handle<SceneObject> camGobject;

 private:
  void OnUpdate() override;
};

}  // namespace waystone
