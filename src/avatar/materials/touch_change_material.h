#pragma once

#include "engine/render/cameras/camera.h"
#include "engine/render/shading/material.h"
#include "scene/camera/touch/touch_camera.h"

namespace waystone {

/// A piece of scenery in the town view that can be highlighted by a second material, and whose
/// floating title the town camera keeps over it on screen. Main thread only.
class TouchChangeMaterial : public Component {
 public:
  /// Adds `m_MaterialNew` after the first material of every active mesh renderer, once.
  void EnterChange();
  /// Leaves every such renderer its first material alone.
  void CancelChange();

  /// From the scene; else the camera on "Main_Camera_Target" beside its parent.
  Handle<Camera> m_camera;
  Handle<TouchCamera> camera_Script;
  Ref<Material> m_MaterialNew;
  bool isEnter = false;
  Vector3 m_ScreenPoint;

 private:
  void OnWake() override;
  void OnLateUpdate() override;
};

}  // namespace waystone
