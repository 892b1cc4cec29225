#pragma once

#include "scene/camera/follow/mmo_camera.h"

namespace waystone {

/// Orbits the follow camera on its object: the yaw turns steadily and the pitch swings between its
/// limits. The curves are read at the frame's duration, not at the time that has passed.
class MMOCameraRotate final : public Component {
 public:
  AnimationCurve m_XCurve = AnimationCurve::EaseInOut(0, 0, 3, 40);
  AnimationCurve m_YCurve = m_XCurve;
  float m_XSpeed = 0;
  float m_YSpeed = 10;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<MMOCamera> m_Camera;
};

}  // namespace waystone
