#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

/// On the interface camera: while that renders, the world's fog is off and the rim colour its own.
class XGUICamera final : public Component, public CameraListener {
 public:
  static inline Color GlobalRimColor;

 private:
  void OnPreRender() override;
  void OnPostRender() override;

  Color lastGlobalRimColor;
  bool m_RevertFogState = false;
};

}  // namespace waystone
