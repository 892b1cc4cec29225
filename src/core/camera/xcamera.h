#pragma once

#include "engine/render/cameras/camera.h"

namespace waystone {

/// Finds the main camera and the interface camera, and keeps multisampling off on weak graphics
/// chips. A camera that is missing gives an empty handle. Main thread only.
class XCamera {
 public:
  static void Initialize();

  // Each is kept until its object is deactivated or destroyed.
  static Handle<Camera> mainCamera();
  static Handle<Transform> mainCameraTransform();
  /// The one tagged "GUICamera". It is kept until it is destroyed.
  static Handle<Camera> guiCamera();

  /// While false, cameras lose their multisampling as they render, for good.
  static inline bool allowMSAA = true;

 private:
  static inline Handle<Camera> s_MainCamera;
  static inline Handle<Transform> s_MainCameraTransform;
  static inline Handle<Camera> s_GUICamera;
};

}  // namespace waystone
